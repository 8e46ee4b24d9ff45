#include "tests/support/Trees.h"

#include <ostream>
#include <sstream>

#include <VORNKel/InputPSInstance.h>

namespace vornkel::test {
namespace {

void DescribeInstance(const VORNKelInputPSInstance& instance, const DescribePart& describe_part,
                      std::ostream& out) {
  const VORNKelInputPSReference reference = instance.GetReference();
  out << instance.GetInstanceName() << " of " << reference.GetReferenceName() << " #"
      << reference.GetUniqueID();
  double rotation[3][3], translation[3];
  instance.GetInstancePositionMatrix(rotation, translation);
  for (const double* row : {rotation[0], rotation[1], rotation[2], translation}) {
    out << " (" << row[0] << ' ' << row[1] << ' ' << row[2] << ')';
  }
  if (unsigned short r = 0, g = 0, b = 0; instance.GetRGBColor(r, g, b)) {
    out << " rgb " << r << ' ' << g << ' ' << b;
  }
  if (unsigned short alpha = 0; instance.GetAlphaColor(alpha)) out << " alpha " << alpha;
  if (bool on = false; instance.GetHidden(on) && on) out << " hidden";
  if (bool on = false; instance.GetSuppressed(on) && on) out << " suppressed";

  out << " {" << (describe_part && reference.IsPart() ? describe_part(reference) : "") << '\n';
  for (int i = 0; i < reference.GetInstancesCount(); ++i) {
    DescribeInstance(reference.GetInstance(i), describe_part, out);
  }
  out << "}\n";
}

}  // namespace

std::string DescribeTree(const VORNKelInputProductStructure& product,
                         const DescribePart& describe_part) {
  std::ostringstream out;
  out << product.GetProductName() << '\n';
  for (int i = 0; i < product.GetRootInstancesCount(); ++i) {
    DescribeInstance(product.GetRootInstance(i), describe_part, out);
  }
  return out.str();
}

}  // namespace vornkel::test
