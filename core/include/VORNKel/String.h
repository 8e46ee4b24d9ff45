#pragma once

#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

/// A text that can be shared by reference count.
class VORNKEL_API VORNKelString : public VORNUseCounted {
 public:
  VORNKelString() = default;
  explicit VORNKelString(const VORNString& text) : text_(text) {}

  VORNString GetManagedString() const { return text_; }
  void SetManagedString(const VORNString& text) { text_ = text; }

 private:
  VORNString text_;
};
