#pragma once

#include <VORNVisualizationRep/SceneGraph.h>

namespace vornkel::viz {

/// A scene in the present layout, made from a legacy one, with which it shares whatever needs no
/// change. Empty when `root` has a Geometry child already, or no body to put under one.
///
/// The new scene holds the body leaves under the root's groups, the constructed geometry, and the
/// rest of the root's last PMI child. Other children of the root are left out.
VORNVisualizationSceneGraphNodeHandle RewrapLegacyScene(
    const VORNVisualizationSceneGraphNode& root);

}  // namespace vornkel::viz
