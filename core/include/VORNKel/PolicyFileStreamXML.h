#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/PolicyExchange.h>

/// Write a policy exchange as an XML document, and fill one from such a document. Both go through
/// the library "VORNKelXML", and answer false when it fails or is not installed.
VORNKEL_API bool VORNKelPolicyExchangeToXmlDoc(const VORNKelPolicyExchange& exchange,
                                               const VORNString& path);
VORNKEL_API bool VORNKelPolicyExchangeFromXmlDoc(const VORNString& path,
                                                 VORNKelPolicyExchange& exchange);

/// The same two operations on paths that are set beforehand.
class VORNKEL_API VORNKelPolicyFileStreamXML : public VORNUseCounted {
 public:
  /// The file that Stream writes.
  VORNResult SetStreamFilePath(const VORNString& path);
  /// The file that Unstream reads.
  VORNResult SetUnstreamFilePath(const VORNString& path);

  VORNResult Stream(const VORNKelPolicyExchange& exchange) const;
  VORNResult Unstream(VORNKelPolicyExchange& exchange) const;

 private:
  VORNString stream_path_;
  VORNString unstream_path_;
};
