#pragma once

#include <memory>

#include <VORNBase/Export.h>

class VORNDocument;

namespace vorn {

/// A pointer to a document that owns nothing and turns null when the document goes. Documents own
/// their context and their representations, so these point back through a link.
class VORN_API DocumentLink {
 public:
  DocumentLink() = default;
  explicit DocumentLink(const VORNDocument* document);

  VORNDocument* get() const { return cell_ ? *cell_ : nullptr; }

 private:
  std::shared_ptr<VORNDocument* const> cell_;
};

}  // namespace vorn
