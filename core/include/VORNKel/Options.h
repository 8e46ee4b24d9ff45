#pragma once

#include <optional>
#include <vector>

#include <VORNBase/Options.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/PolicyExchange.h>

class VORIOptionsImpl;

/// One option of a policy, with an optional description for outside tools.
class VORNKEL_API VORNKelOption : public VORNUseCounted {
 public:
  VORNKelOption() = default;
  VORNKelOption(const VORNOption& option) : option_(option) {}
  /// `value` is a double, an int, a bool or a string; a string literal is a string.
  VORNKelOption(const VORNString& name, const VORNValue& value) : option_(name, value) {}

  VORNResult GetName(VORNString& name) const;
  VORNResult GetOption(VORNOption& option) const;

  /// Each fails and leaves `value` when the option holds another type.
  VORNResult GetValue(int& value) const { return option_.GetValue(value); }
  VORNResult GetValue(double& value) const { return option_.GetValue(value); }
  VORNResult GetValue(bool& value) const { return option_.GetValue(value); }
  VORNResult GetValue(VORNString& value) const { return option_.GetValue(value); }

  /// Fails until SetExchange was called.
  VORNResult GetExchange(VORNKelOptionExchange& exchange) const;
  VORNResult SetExchange(const VORNKelOptionExchange& exchange);

 private:
  friend class VORNKelOptions;

  VORNOption option_;
  std::optional<VORNKelOptionExchange> exchange_;
};

/// An ordered list of options in which each name occurs once. Names are compared exactly: here a
/// "*" is no wildcard.
class VORNKEL_API VORNKelOptions : public VORNUseCounted {
 public:
  VORNKelOptions() = default;
  explicit VORNKelOptions(const VORNOptions& options);

  /// Stores a copy, in the place of the option of that name or else at the end.
  VORNResult AddOption(const VORNKelOption& option);
  VORNResult RemoveAll();

  /// Each fails and leaves `option` when there is no such option.
  VORNResult GetOption(const VORNString& name, VORNKelOption& option) const;
  VORNResult GetOptionAt(int index, VORNKelOption& option) const;
  VORNResult GetOptionCount(int& count) const;

  /// Each adds every option to `target`, going on after a failure; true when none failed.
  bool TransferOptions(VORIOptionsImpl& target) const;
  /// The flag has no effect.
  bool TransferOptions(VORNOptions& target, bool) const;

 private:
  // The size of the list when no option has that name.
  std::size_t IndexOf(const VORNString& name) const;

  std::vector<VORNKelOption> options_;
};

class VORNKEL_API VORNKelOptionsUtils {
 public:
  /// Adds every option of `from` to `to`; true when at least one was added.
  static bool CopyOptions(const VORNOptions& from, VORNOptions& to);
};

/// Conversions between the text of a background-colour option and its channels.
class VORNKEL_API VORNKelOptionBackgroundColorImpl {
 public:
  static VORNString GetColorString(unsigned short red, unsigned short green, unsigned short blue);
  /// Reads what GetColorString wrote; other text leaves the channels untouched.
  static void GetColorUnsignedShort(const VORNString& text, unsigned short& red,
                                    unsigned short& green, unsigned short& blue);

  /// The low 16 bits of the hexadecimal number at the start of `text`; 0 when there is none.
  static unsigned short GetHEXStringAsUShort(const VORNString& text);
  /// "0x" and at least two upper-case digits.
  static VORNString GetUShortAsHEXString(unsigned short value);
};
