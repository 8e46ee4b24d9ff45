#pragma once

#include <VORNVeltrax/Document.h>

namespace vornkel::test {

/// A document of no type with nothing in it, for what needs only a document to point at.
class EmptyDocument : public VORNDocument {
 public:
  EmptyDocument() : VORNDocument(true, false) {}
  VORNResult GetType(VORNString&) const override { return VORNResult::NotHandled; }
};

}  // namespace vornkel::test
