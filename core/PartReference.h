#pragma once

// What core reads of an input reference, whose class lies on a floor above.

class VORNIdentifier;
class VORNKelInputPSReferenceImpl;

namespace vornkel {

/// The reference's component definition; null when it has none. Defined beside the reference.
const VORNIdentifier* DefinitionOf(const VORNKelInputPSReferenceImpl& reference);

}  // namespace vornkel
