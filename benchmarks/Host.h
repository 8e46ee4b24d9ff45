#pragma once

#include <string>
#include <string_view>

#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/Policy.h>
#include <VORNKelModeler/System.h>

namespace vornkel::bench {

/// `count` copies of `item` joined by commas, with the copy's index in place of every '#'.
std::string Repeat(int count, std::string_view item);

/// A live modeler and a temporary directory for generated documents. A failure that the library
/// reports is thrown.
class Host {
 public:
  Host();
  ~Host();

  VORNString PathOf(const VORNString& name) const;
  /// Writes a model in millimetres with the given members, and answers its path.
  VORNString Write(const VORNString& name, const std::string& members) const;

  VORNKelPSImportResult Import(const VORNString& path, VORNKelInputProductStructure& product);
  VORNUseCountedHolder<VORNKelPartImportResult> ImportPart(const VORNKelInputPSReference& part);

  const VORNKelPolicy policy;

 private:
  modeler::System system_;
  VORNString directory_;
};

/// The members of an assembly that places one part `count` times.
std::string ManyInstances(int count);
/// The members of an assembly that places each of `count` inline parts once.
std::string ManyParts(int count);

}  // namespace vornkel::bench
