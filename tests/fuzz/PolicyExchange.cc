// A policy exchange read from an XML document, and written back.

#include <VORNKel/PolicyFileStreamXML.h>

#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vornkel::fuzz::ScratchFile input("exchange.xml");
  static const vornkel::fuzz::ScratchFile output("written.xml");
  input.Write(vornkel::fuzz::TextOf(data, size));
  VORNKelPolicyExchange exchange;
  if (VORNKelPolicyExchangeFromXmlDoc(input.Path(), exchange)) {
    VORNKelPolicyExchangeToXmlDoc(exchange, output.Path());
  }
  return 0;
}
