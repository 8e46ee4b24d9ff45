#pragma once

#include <vector>

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>

// A policy exchange describes the options of a policy to tools outside the library, as a tree of
// records that the caller builds.
//
// Every text is "N/A" until it is set. Add...Exchange appends a copy of its argument. A copy of a
// record shares the records nested in it. An iterator must not outlive the record that gave it.

class VORNKelFunctionExchange;
class VORNKelOptionExchange;
class VORNKelParameterExchange;

using VORNKelFunctionExchangeIter = vornkel::DataIter<VORNKelFunctionExchange>;
using VORNKelOptionExchangeIter = vornkel::DataIter<VORNKelOptionExchange>;
using VORNKelParameterExchangeIter = vornkel::DataIter<VORNKelParameterExchange>;

/// In which product versions an option exists.
class VORNKEL_API VORNKelStatusExchange : public VORNUseCounted {
 public:
  VORNResult GetVersionIntroduced(VORNString& version_introduced) const;
  VORNResult SetVersionIntroduced(const VORNString& version_introduced);
  VORNResult GetVersionDeprecated(VORNString& version_deprecated) const;
  VORNResult SetVersionDeprecated(const VORNString& version_deprecated);
  VORNResult GetRemovalVersion(VORNString& removal_version) const;
  VORNResult SetRemovalVersion(const VORNString& removal_version);

 private:
  VORNString version_introduced_ = "N/A";
  VORNString version_deprecated_ = "N/A";
  VORNString removal_version_ = "N/A";
};

/// A function that is called on a parameter of class type.
class VORNKEL_API VORNKelFunctionExchange : public VORNUseCounted {
 public:
  VORNKelFunctionExchange() = default;
  VORNKelFunctionExchange(const VORNKelFunctionExchange&) = default;
  /// `other` may be nested in this record.
  VORNKelFunctionExchange& operator=(const VORNKelFunctionExchange& other);

  VORNResult GetType(VORNString& type) const;
  VORNResult SetType(const VORNString& type);
  VORNResult GetTypeName(VORNString& type_name) const;
  VORNResult SetTypeName(const VORNString& type_name);
  VORNResult GetValue(VORNString& value) const;
  VORNResult SetValue(const VORNString& value);

  VORNResult AddFunctionParameterExchange(const VORNKelParameterExchange& parameter);
  VORNKelParameterExchangeIter GetFunctionParameterExchangeIterator() const;

 private:
  VORNString type_ = "N/A";
  VORNString type_name_ = "N/A";
  VORNString value_ = "N/A";
  std::vector<VORNUseCountedHolder<VORNKelParameterExchange>> parameters_;
};

/// An argument of a function. One of class type has parameters and functions of its own.
class VORNKEL_API VORNKelParameterExchange : public VORNUseCounted {
 public:
  VORNKelParameterExchange() = default;
  VORNKelParameterExchange(const VORNKelParameterExchange&) = default;
  /// `other` may be nested in this record.
  VORNKelParameterExchange& operator=(const VORNKelParameterExchange& other);

  VORNResult GetOrdinality(int& ordinality) const;
  VORNResult SetOrdinality(int ordinality);
  VORNResult GetType(VORNString& type) const;
  VORNResult SetType(const VORNString& type);
  VORNResult GetTypeName(VORNString& type_name) const;
  VORNResult SetTypeName(const VORNString& type_name);
  VORNResult GetValue(VORNString& value) const;
  VORNResult SetValue(const VORNString& value);

  VORNResult AddClassParameterExchange(const VORNKelParameterExchange& parameter);
  VORNKelParameterExchangeIter GetClassParameterExchangeIterator() const;
  VORNResult AddClassFunctionExchange(const VORNKelFunctionExchange& function);
  VORNKelFunctionExchangeIter GetClassFunctionExchangeIterator() const;

 private:
  int ordinality_ = -1;
  VORNString type_ = "N/A";
  VORNString type_name_ = "N/A";
  VORNString value_ = "N/A";
  std::vector<VORNUseCountedHolder<VORNKelParameterExchange>> parameters_;
  std::vector<VORNUseCountedHolder<VORNKelFunctionExchange>> functions_;
};

/// One option: the function that sets it, and its arguments.
class VORNKEL_API VORNKelOptionExchange : public VORNUseCounted {
 public:
  VORNResult GetGroupType(VORNString& group_type) const;
  VORNResult SetGroupType(const VORNString& group_type);
  VORNResult GetFormatType(VORNString& format_type) const;
  VORNResult SetFormatType(const VORNString& format_type);
  VORNResult GetFunctionName(VORNString& function_name) const;
  VORNResult SetFunctionName(const VORNString& function_name);
  VORNResult GetStatus(VORNKelStatusExchange& status) const;
  VORNResult SetStatus(const VORNKelStatusExchange& status);

  VORNResult AddOptionParameterExchange(const VORNKelParameterExchange& parameter);
  VORNKelParameterExchangeIter GetOptionParameterExchangeIterator() const;

 private:
  VORNString group_type_ = "N/A";
  VORNString format_type_ = "N/A";
  VORNString function_name_ = "N/A";
  VORNKelStatusExchange status_;
  std::vector<VORNUseCountedHolder<VORNKelParameterExchange>> parameters_;
};

/// The root of the description.
class VORNKEL_API VORNKelPolicyExchange : public VORNUseCounted {
 public:
  VORNResult GetPolicyName(VORNString& policy_name) const;
  VORNResult SetPolicyName(const VORNString& policy_name);
  VORNResult GetProductVersion(VORNString& product_version) const;
  VORNResult SetProductVersion(const VORNString& product_version);

  VORNResult AddOptionExchange(const VORNKelOptionExchange& option);
  VORNKelOptionExchangeIter GetOptionExchangeIterator() const;

 private:
  VORNString policy_name_ = "N/A";
  VORNString product_version_ = "Norvane 3D Veltrax Bramblet 2019 1.0.2";
  std::vector<VORNUseCountedHolder<VORNKelOptionExchange>> options_;
};
