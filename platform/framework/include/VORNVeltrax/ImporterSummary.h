#pragma once

#include <vector>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

class VORNStreamFormatter;

/// How many items of each kind an import brought. An index outside the items fails.
class VORN_API VORNImporterSummary {
 public:
  virtual ~VORNImporterSummary();

  virtual VORNResult GetNumberOfItems(int& count) const = 0;
  virtual VORNResult GetItemName(int index, VORNString& name) const = 0;
  virtual VORNResult GetItemCount(int index, int& count) const = 0;

  /// Writes the summary as a log shows it: a heading, a line for each item, and a ruler.
  void Describe(VORNStreamFormatter& out) const;
};

/// A summary whose items stand in the order in which they were added.
class VORN_API VORNDefaultImporterSummary : public VORNImporterSummary {
 public:
  /// An item of the same name takes the new count, in its old place.
  void AddItem(const VORNString& name, int count);

  VORNResult GetNumberOfItems(int& count) const override;
  VORNResult GetItemName(int index, VORNString& name) const override;
  VORNResult GetItemCount(int index, int& count) const override;

 private:
  struct Item {
    VORNString name;
    int count;
  };

  std::vector<Item> items_;
};
