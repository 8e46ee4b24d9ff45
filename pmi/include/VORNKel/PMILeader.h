#pragma once

#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/SlotTable.h>

/// A line that leads from an annotation to the model, in the plane of the annotation's view.
class VORNKEL_API VORNKelPMILeaderData {
 public:
  struct Point {
    float x = 0;
    float y = 0;
  };

  virtual ~VORNKelPMILeaderData() = default;

  int GetPointCount() const { return points_.size(); }
  /// Null outside the count, or for a point that was never set.
  Point* GetPoint(int i) const { return points_[i]; }
  /// Leaves the outputs alone where there is no such point.
  void GetPoint(int i, float& x, float& y) const;

 protected:
  vornkel::SlotTable<Point> points_;
};

class VORNKEL_API VORNKelPMILeader : public VORNKelPMILeaderData {
 public:
  /// Drops the points that the leader had.
  void SetPointsCount(int count) { points_.Reset(count); }
  /// A point is set once; a later call, or one outside the count, does nothing.
  void SetPoint(int i, const float xy[2]) { points_.GetNew(i, Point{xy[0], xy[1]}); }
};

using VORNKelPMILeaderDataIter = vornkel::DataIter<VORNKelPMILeaderData>;
