#pragma once

#include <array>

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>
#include <VORNKel/SlotTable.h>

/// A note, a flag note or a PLV note. A copy shares the text runs.
class VORNKEL_API VORNKelPMINoteData : public VORNKelPMIAnnotationData {
 public:
  /// One run of text. The fields after the font pass unscaled from the source, which defines them.
  struct Text {
    VORNString text;
    VORNString font_name;
    QMXPMIFont font = QMXPMIFont::Simplex;
    bool flag = false;
    float size = 0;
    std::array<bool, 5> styles{};
    std::array<float, 2> factors{};
    std::array<double, 4> values{};

    friend bool operator==(const Text&, const Text&) = default;
  };

  static constexpr QMXPMIAnnotationType kType = QMXPMIAnnotationType::Note;
  QMXPMIAnnotationType GetType() const override { return kType; }

  bool IsFlagNote() const { return flag_note_; }
  bool IsPLV() const { return plv_; }
  vornkel::DataIter<Text> GetTextIterator() const { return vornkel::DataIter<Text>(texts_); }

 protected:
  vornkel::SlotTable<Text> texts_;
  bool flag_note_ = false;
  bool plv_ = false;
};

class VORNKEL_API VORNKelPMINote : public VORNKelPMINoteData {
 public:
  using VORNKelPMINoteData::IsFlagNote;
  using VORNKelPMINoteData::IsPLV;
  void IsFlagNote(bool flag_note) { flag_note_ = flag_note; }
  void IsPLV(bool plv) { plv_ = plv; }

  /// Drops the runs that the note had.
  void SetTextCount(int count) { texts_.Reset(count); }
  /// A run is set once; a later call, or one outside the count, does nothing.
  void SetText(int i, const Text& text) { texts_.GetNew(i, text); }
};

using VORNKelPMINoteDataIter = vornkel::AnnotationKindIter<VORNKelPMINoteData>;
using VORNKelPMINoteDataTextIter = vornkel::DataIter<VORNKelPMINoteData::Text>;
