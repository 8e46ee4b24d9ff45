/*
 * Follows user properties and coordinate systems from the output data that a writer fills to the
 * two places that read it. One is the misc data store, which takes over the lists of properties.
 * The other is the document feature exporter, which PreProcess fills and which then answers by
 * index and identifier. The copying rules of the data classes are checked first, and AddLists
 * supplies the same awkward lists to both readers, which treat them differently.
 */
#include <memory>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/DocFeatureExporter.h>
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNVeltrax/Document.h>

#include <gtest/gtest.h>

#include "tests/support/MiscData.h"

namespace vornkel::test {
namespace {

// The type is a plain int, so a test can pass a number that has no enumerator. Here 3 reads back
// as Double and 1 as String.
void AddProperty(VORNKelMiscOutputUserProperties& list, const VORNString& value, int type) {
  VORNKelMiscOutputProperty& property = *list.AddProperty();
  property.SetPropertyName("p");
  property.SetPropertyValue(value);
  property.SetValueType(type);
}

/// An empty list, then "Maker" with a double, a string, an unlisted type and a new property.
void AddLists(MiscOutputData& data) {
  // This list stays without name and properties. The store keeps it, while the exporter leaves it
  // out.
  data.AddUserProperties();
  VORNKelMiscOutputUserProperties& list = *data.AddUserProperties();
  list.SetName("Maker");
  AddProperty(list, "0,25", 3);
  AddProperty(list, "0,25", 1);
  AddProperty(list, "odd", 9);
  list.AddProperty();
}

std::vector<unsigned short> ColorOf(const VORNKelMiscOutputWCS& wcs) {
  std::vector<unsigned short> rgba(4);
  wcs.GetColor(rgba[0], rgba[1], rgba[2], rgba[3]);
  return rgba;
}

TEST(MiscOutputData, CopiedListsShareTheirPropertiesButNotTheirName) {
  // Held by pointer so that it can be destroyed before the copies are read. The shared property
  // must live on without it.
  auto original = std::make_unique<VORNKelMiscOutputUserProperties>();
  original->SetName("Pump");
  AddProperty(*original, "shared", 1);
  VORNKelMiscOutputUserProperties copy = *original, target;
  target.SetName("Valve");
  AddProperty(target, "own", 1);
  // Assignment appends to what the target has: "own" stays at index 0 and "shared" arrives at
  // index 1.
  target = *original;
  // Assigning a list to itself must change nothing. Appending here would give four properties
  // instead of two.
  target = *&target;
  original.reset();

  EXPECT_EQ(copy.GetName(), "");
  EXPECT_EQ(target.GetName(), "Valve");
  ASSERT_EQ(target.GetNumberOfProperties(), 2);
  // Compares the pointers, so both lists must hold the very same property and not an equal one.
  EXPECT_EQ(target.GetPropertyAt(1), copy.GetPropertyAt(0));
  EXPECT_EQ(copy.GetPropertyAt(0)->GetPropertyValue(), "shared");
  EXPECT_EQ(copy.GetPropertyAt(-1), nullptr);
  EXPECT_EQ(copy.GetPropertyAt(1), nullptr);
}

TEST(MiscOutputData, CopyingACoordinateSystemCarriesNeitherColourNorName) {
  VORNKelMiscOutputWCS top, side;
  top.SetName("Top");
  top.SetColor(10, 20, 30, 40);
  top.SetLayerNumber(5);
  top.MarkInvisible();
  side.SetName("Side");
  side = top;
  const VORNKelMiscOutputWCS copy = top;

  EXPECT_EQ(copy.GetName(), "");
  // A constructed copy starts with a colour of zeros, while the assigned system below keeps the
  // colour it had, here the default 255, 255, 255, 1. Layer and visibility do travel.
  EXPECT_EQ(ColorOf(copy), (std::vector<unsigned short>{0, 0, 0, 0}));
  EXPECT_EQ(copy.GetLayerNumber(), 5);
  EXPECT_EQ(side.GetName(), "Side");
  EXPECT_EQ(ColorOf(side), (std::vector<unsigned short>{255, 255, 255, 1}));
  EXPECT_FALSE(side.IsVisible());
}

TEST(MiscOutputData, AStoreTakesOnlyThePropertiesAndGivesDoublesADecimalPoint) {
  VORNKelMiscOutputPartData part;
  AddLists(part);
  part.AddWCS();
  // The decimal comma becomes a point only where the type is Double; the same text as a String
  // keeps its comma. The coordinate system added above leaves no trace, and the empty list is
  // kept.
  EXPECT_EQ(
      Describe(VORNKelMiscDataImpl(&part)),
      (Lines{"properties []", "properties [p=0.25:Double p=0,25:String p=odd:Unknown =:Unknown]"}));
  EXPECT_FALSE(VORNKelMiscDataImpl(nullptr).HasData());

  VORNKelMiscOutputAsmData assembly;
  AddLists(assembly);
  VORNKelPSReferenceMiscDataImpl reference(&assembly);
  ASSERT_EQ(reference.GetUserPropertiesCount(), 2);
  const VORNKelMiscUserProperties& list = *reference.GetOrCreateUserProperties(1);
  // The description shows Unknown for both of the last two properties, yet the number 9 itself is
  // preserved in the store.
  EXPECT_EQ(list.GetProperty(2)->GetType(), VORNKelMiscPropertyType{9});
  EXPECT_EQ(list.GetProperty(3)->GetType(), VORNKelMiscPropertyType::Unknown);
  EXPECT_FALSE(VORNKelPSReferenceMiscDataImpl(nullptr).HasData());
}

TEST(PSMiscData, ListsAndIteratorsOutliveTheNextFilling) {
  VORNKelPSInstanceMiscDataImpl data;
  EXPECT_FALSE(data.HasData());
  // Despite its name the call creates nothing beyond the count, so SetUserPropertiesCount has to
  // come first.
  EXPECT_EQ(data.GetOrCreateUserProperties(0), nullptr);
  data.SetUserPropertiesCount(2);
  data.GetOrCreateUserProperties(1)->SetName("First");
  // The iterator must keep the lists of this moment alive, because the next call drops them from
  // data.
  VORNKelMiscUserPropertiesDataIter earlier = data.GetUserPropertiesIterator();

  data.SetUserPropertiesCount(0);
  EXPECT_FALSE(data.HasData());
  EXPECT_FALSE(data.GetUserPropertiesIterator().Next());
  // The first step lands on the list made at index 1. Index 0 was counted but never created, and
  // is passed over.
  ASSERT_TRUE(earlier.Next());
  EXPECT_EQ(earlier.Current().GetName(), "First");

  // A configuration name alone counts as data, even with no lists.
  data.SetConfigurationName("Long");
  EXPECT_TRUE(data.HasData());
}

/// The exporter as the framework gets it: by name, on a document with part data.
class DocFeatureExporter : public testing::Test {
 protected:
  struct Document : VORNDocument {
    Document() : VORNDocument(true, false) {}
    VORNResult GetType(VORNString&) const override { return VORNResult::NotHandled; }
  };

  // Attaches the data while it is still empty. A test fills it afterwards and then calls
  // PreProcess to have it presented.
  void SetUp() override {
    document_.SetMiscData(data_.get());
    VORNExportRepresentation* made = nullptr;
    ASSERT_EQ(VORNRepresentation::LoadRepresentation("VORNKel", "VORNCreateKelDocFeatureExporter",
                                                     &document_, made),
              VORNResult::Success);
    // The loader returns the general exporter type. The cast is right only because the function
    // named above makes a document feature exporter.
    exporter_ = static_cast<VORNDocumentFeatureExporter*>(made);
  }

  // Members are destroyed in reverse order, so the exporter goes first, then the document, and
  // this reference to the data last.
  VORNUseCountedHolder<VORNKelMiscOutputPartData> data_ = new VORNKelMiscOutputPartData;
  Document document_;
  VORNReferenceHandle<VORNDocumentFeatureExporter> exporter_;
};

TEST_F(DocFeatureExporter, PresentsCoordinateSystemsEvenWhenItHasNoProperties) {
  // The axes are a quarter turn about z, so swapping rows and columns would show in the transform.
  const double origin[] = {10, 20, 30}, x[] = {0, 1, 0}, y[] = {-1, 0, 0}, z[] = {0, 0, 1};
  VORNKelMiscOutputWCS& wcs = *data_->AddWCS();
  wcs.SetAxis(origin, x, y, z);
  wcs.SetName("Fixture");
  wcs.SetColor(255, 0, 51, 0);
  wcs.MakeActive();
  wcs.MarkInvisible();
  // Without properties the first call reports Failure but still collects the coordinate system.
  // The repeated call succeeds and must not add it again, so the count below is 1.
  EXPECT_EQ(exporter_->PreProcess(), VORNResult::Failure);
  EXPECT_EQ(exporter_->PreProcess(), VORNResult::Success);

  int count = -1;
  // The call fails, yet it still sets the count from -1 to 0.
  EXPECT_EQ(exporter_->GetNumberOfUserProperties(count), VORNResult::Failure);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(exporter_->GetNumberOfReferenceAxisSystems(count), VORNResult::Success);
  EXPECT_EQ(count, 1);

  VORNIdentifier system;
  std::vector<double> transform(12), rgba(4, -1);
  double scale = 7;
  // Index 1 is past the only system and leaves the identifier empty, so the transform is refused
  // too.
  EXPECT_EQ(exporter_->GetReferenceAxisSystemAt(1, system), VORNResult::Failure);
  EXPECT_EQ(exporter_->GetTransformFromReferenceAxisSystem(system, transform.data(), scale),
            VORNResult::Failure);
  exporter_->GetReferenceAxisSystemAt(0, system);
  exporter_->GetTransformFromReferenceAxisSystem(system, transform.data(), scale);
  // The three axes come first, one after the other, and then the origin.
  EXPECT_EQ(transform, (std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30}));
  EXPECT_EQ(scale, 7);

  VORNAttributeExporter* attributes = nullptr;
  VORNString name;
  bool active = false, show = true;
  exporter_->GetStateFromReferenceAxisSystem(system, active);
  exporter_->GetAttributeExporter(attributes);
  attributes->GetName(system, name);
  attributes->GetShow(system, show);
  attributes->GetColor(system, rgba.data());
  EXPECT_TRUE(active);
  EXPECT_FALSE(show);
  EXPECT_EQ(name, "Fixture");
  // Colour parts are divided by 255 in single precision: 51 gives 0.2F, which differs from the
  // double 0.2.
  EXPECT_EQ(rgba, (std::vector<double>{1, 0, 0.2F, -1}));
  // An identifier needs the right type text as well as the right entity.
  EXPECT_EQ(attributes->GetShow(VORNIdentifier(&wcs, "Other"), show), VORNResult::Failure);

  // What only an assembly in memory has fails, as the assembly's own exporter answers.
  bool suppressed = true;
  int lists = -1;
  VORNIdentifier list;
  EXPECT_EQ(attributes->GetSuppressed(system, suppressed), VORNResult::Failure);
  EXPECT_EQ(attributes->GetNumberOfUserProperties(system, lists), VORNResult::Failure);
  EXPECT_EQ(attributes->GetIthUserProperties(0, system, list), VORNResult::Failure);
  EXPECT_EQ(attributes->GetLayer(system, lists), VORNResult::NotHandled);
  EXPECT_TRUE(suppressed);
  EXPECT_EQ(lists, -1);
}

TEST_F(DocFeatureExporter, ItsAttributesAnswerForAnInstanceInMemoryAsTheAssemblysDo) {
  // PreProcess is not called in this test: the attributes read the instance behind the identifier
  // directly.
  VORNKelAsmPSInstance instance(nullptr);
  instance.SetRGBColor(255, 0, 51);
  instance.SetHidden(true);
  instance.SetSuppressed(true);
  const VORNIdentifier id(&instance, VORNAssemblyExporter::VORNAssemblyTypeComponentInstance);

  VORNAttributeExporter* attributes = nullptr;
  EXPECT_EQ(exporter_->GetAttributeExporter(attributes), VORNResult::Success);
  ASSERT_NE(attributes, nullptr);
  // Starting from 7 shows that the fourth number is really set to -1 and not just left alone.
  std::vector<double> rgba(4, 7);
  bool show = true, suppressed = false;
  EXPECT_EQ(attributes->GetColor(id, rgba.data()), VORNResult::Success);
  EXPECT_EQ(attributes->GetShow(id, show), VORNResult::Success);
  EXPECT_EQ(attributes->GetSuppressed(id, suppressed), VORNResult::Success);
  EXPECT_EQ(rgba, (std::vector<double>{1, 0, 0.2F, -1}));
  EXPECT_FALSE(show);
  EXPECT_TRUE(suppressed);
}

TEST_F(DocFeatureExporter, LeavesOutEmptyListsAndPresentsOddTypesAsStrings) {
  AddLists(*data_);
  EXPECT_EQ(exporter_->PreProcess(), VORNResult::Success);
  // A second pass must not present the lists twice.
  exporter_->PreProcess();

  int count = 0;
  VORNIdentifier list, property;
  VORNString name, value;
  exporter_->GetNumberOfUserProperties(count);
  EXPECT_EQ(count, 1);
  exporter_->GetIthUserProperties(0, list);
  exporter_->GetNameOfUserProperties(list, name);
  EXPECT_EQ(name, "Maker");

  std::vector<int> types;
  exporter_->GetNumberOfUserProperty(list, count);
  for (int i = 0; i < count; ++i) {
    exporter_->GetIthUserProperty(list, i, property);
    exporter_->GetUserPropertyInfo(property, name, value, types.emplace_back());
  }
  // Type 9 and the type that was never set both come out as 1, the number for strings.
  EXPECT_EQ(types, (std::vector{3, 1, 1, 1}));

  // An index equal to the count still yields an identifier. The error appears only when that
  // identifier is used, so callers must stop at the count.
  EXPECT_EQ(exporter_->GetIthUserProperty(list, count, property), VORNResult::Success);
  EXPECT_EQ(exporter_->GetUserPropertyInfo(property, name, value, types[0]), VORNResult::Failure);
}

}  // namespace
}  // namespace vornkel::test
