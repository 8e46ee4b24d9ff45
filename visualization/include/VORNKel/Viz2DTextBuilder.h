#pragma once

#include <VORNKel/VizBodies.h>

/// The glyphs of a text: faces for a filled font, polylines for a stroked one.
class VORNKEL_API VORNKelVizBuild2DTextResultImpl : public VORNUseCounted {
 public:
  VORNKelVizBuild2DTextResultImpl() = default;
  VORNKelVizBuild2DTextResultImpl(const VORNKelVizBuild2DTextResultImpl&) = delete;
  VORNKelVizBuild2DTextResultImpl& operator=(const VORNKelVizBuild2DTextResultImpl&) = delete;
  ~VORNKelVizBuild2DTextResultImpl() override;

  /// Borrowed, or null. The iterator stands where its last user left it.
  VORNKelVizFaceIterImpl* GetFilledFontText() const { return faces_.get(); }
  VORNKelVizEdgeIterImpl* GetStrokedFontText() const { return edges_.get(); }

  /// Each keeps a reference.
  void SetFilledFontText(VORNKelVizFaceIterImpl* faces) { faces_ = faces; }
  void SetStrokedFontText(VORNKelVizEdgeIterImpl* edges) { edges_ = edges; }

 private:
  VORNUseCountedHolder<VORNKelVizFaceIterImpl> faces_;
  VORNUseCountedHolder<VORNKelVizEdgeIterImpl> edges_;
};

/// Turns a text into geometry that a viewer can draw. A derived builder does the work, and says
/// what `parameter` means.
class VORNKEL_API VORNKelViz2DTextBuilderImpl : public VORNUseCounted {
 public:
  ~VORNKelViz2DTextBuilderImpl() override;

  /// The caller releases the result; null when nothing was built.
  VORNKelVizBuild2DTextResultImpl* Build2DText(VORNKelVizTextImpl& text, VORNKelVizFontImpl& font,
                                               float parameter) {
    return DoBuild2DText(text, font, parameter);
  }

 protected:
  /// The entry for a derived builder that works with result codes.
  VORNResult Build2DTextBase(VORNKelVizTextImpl& text, VORNKelVizFontImpl& font, float parameter,
                             VORNKelVizBuild2DTextResultImpl*& result) {
    result = nullptr;
    return DoBuild2DTextBase(text, font, parameter, result);
  }

  virtual VORNKelVizBuild2DTextResultImpl* DoBuild2DText(VORNKelVizTextImpl& text,
                                                         VORNKelVizFontImpl& font,
                                                         float parameter) = 0;
  virtual void ReportBuildError(const VORNResult& error) = 0;
  virtual VORNResult DoBuild2DTextBase(VORNKelVizTextImpl& text, VORNKelVizFontImpl& font,
                                       float parameter,
                                       VORNKelVizBuild2DTextResultImpl*& result) = 0;
};
