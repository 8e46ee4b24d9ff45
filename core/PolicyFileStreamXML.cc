#include <VORNBase/Library.h>
#include <VORNKel/PolicyFileStreamXML.h>
#include <VORNKel/System.h>

namespace {

// The entry point's parameters are exactly the reference types of `arguments`.
template <class... Arguments>
bool CallXmlLibrary(const char* entry_point, Arguments&... arguments) {
  VORNKelSystemKernelUtils::InitializeQMXKernelUtils();
  VORNLibrary library("VORNKelXML");
  library.SetUnloadable(false);
  library.LoadAndInitialize(true);
  auto* function = library.GetFunction<bool(Arguments & ...)>(entry_point);
  return function && function(arguments...);
}

}  // namespace

bool VORNKelPolicyExchangeToXmlDoc(const VORNKelPolicyExchange& exchange, const VORNString& path) {
  return CallXmlLibrary("VORNKelQMXPolicyExchangeToXmlDoc_Fct", exchange, path);
}

bool VORNKelPolicyExchangeFromXmlDoc(const VORNString& path, VORNKelPolicyExchange& exchange) {
  return CallXmlLibrary("VORNKelQMXPolicyExchangeFromXmlDoc_Fct", path, exchange);
}

VORNResult VORNKelPolicyFileStreamXML::SetStreamFilePath(const VORNString& path) {
  stream_path_ = path;
  return VORNResult::Success;
}

VORNResult VORNKelPolicyFileStreamXML::SetUnstreamFilePath(const VORNString& path) {
  unstream_path_ = path;
  return VORNResult::Success;
}

VORNResult VORNKelPolicyFileStreamXML::Stream(const VORNKelPolicyExchange& exchange) const {
  const bool written = VORNKelPolicyExchangeToXmlDoc(exchange, stream_path_);
  return written ? VORNResult::Success : VORNResult::Failure;
}

VORNResult VORNKelPolicyFileStreamXML::Unstream(VORNKelPolicyExchange& exchange) const {
  const bool read = VORNKelPolicyExchangeFromXmlDoc(unstream_path_, exchange);
  return read ? VORNResult::Success : VORNResult::Failure;
}
