#pragma once

#include <vector>

#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIGDT.h>

class VORNKelPMIDataImpl;

// A datum reference frame as it travels between processes. `Populate` fills a new record from the
// model; `SetPMIOut` fills a new model object, and gives `store` a stand-in for each datum named.

struct VORNKEL_API StreamModifiedDatum {
  /// An entry without a datum is named "Unknown".
  void Populate(const VORNKelPMIDatumRefData::ModifiedDatum& entry);

  QMXPMIToleranceModifier modifier = QMXPMIToleranceModifier::NoModifier;
  VORNString id;
  VORNString root_name;
  VORNString name;
};

struct VORNKEL_API StreamDatumReference {
  void Populate(const VORNKelPMIDatumRefData& reference);
  void SetPMIOut(VORNKelPMIDatumRef& reference, VORNKelPMIDataImpl& store) const;

  VORNString label;
  std::vector<StreamModifiedDatum> datums;
};

struct VORNKEL_API StreamGDTFrame {
  void Populate(const VORNKelPMIGDTRefFrameData& frame);
  void SetPMIOut(VORNKelPMIGDTRefFrame& frame, VORNKelPMIDataImpl& store) const;

  VORNString label;
  std::vector<StreamDatumReference> references;
};
