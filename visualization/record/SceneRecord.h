#pragma once

#include <VORNMultiProc/Streams.h>
#include <VORNVisualizationRep/SceneGraph.h>

namespace vornkel::viz {

/// How many levels of nodes a record may have below its root. Reading and destroying a scene both
/// recurse, so a deeper one is refused rather than allowed to use up the stack.
inline constexpr int kMaxSceneDepth = 500;

/// Writes a node and all below it, depth first. What is shared is written once for each user.
void WriteScene(VORNIPCOutStream& out, const VORNVisualizationSceneGraphNode& root);

/// Throws on a damaged record, which includes an index outside its element's points or normals.
VORNDefaultVisualizationSceneGraphNodeHandle ReadScene(VORNIPCInStream& in);

}  // namespace vornkel::viz
