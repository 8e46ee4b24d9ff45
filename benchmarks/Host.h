#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/MultiProcessSpoolerEx.h>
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
  /// Writes `count` part files with these members, and answers the assembly that places them.
  VORNString WritePartFiles(int count, const std::string& members) const;
  VORNString PathOfPart(int index) const;

  VORNKelPSImportResult Import(const VORNString& path, VORNKelInputProductStructure& product);
  VORNUseCountedHolder<VORNKelPartImportResult> ImportPart(const VORNKelInputPSReference& part);

  const VORNKelPolicy policy;

 private:
  modeler::System system_;
  VORNString directory_;
};

/// The mechanical import of all parts of an assembly through child processes.
class Spool {
 public:
  Spool(Host& host, VORNKelInputProductStructure& product, int processes);

  /// Starts the children and imports every part, which a child must have converted. `after_each` is
  /// told how many are done.
  void ImportAll(const std::function<void(int)>& after_each = {});

 private:
  Host& host_;
  VORNKelMultiProcessBatchDefinition batch_;
  VORNKelMultiProcessSpoolerEx spooler_{batch_};
};

/// The members of a part whose one body has the faces "f0" and so on.
std::string ManyFaces(int count);
/// The members of an assembly that places one part `count` times.
std::string ManyInstances(int count);
/// The members of an assembly that places each of `count` inline parts once.
std::string ManyParts(int count);

}  // namespace vornkel::bench
