#include "support/sweep.h"

namespace vxapi::test {
namespace {

class EulerTest : public SweepTest {
 protected:
  using Api = ApiEuler;
  Api* api_ = Get(&ApiSession::GetApiEuler);
};

TEST_F(EulerTest, Sweep) {
  // clang-format off
  Sweep(api_, 24, {
    Row(&Api::EdgeSlit, "edgeSlit"),
    Row(&Api::EdgeSplit, "edgeSplit"),
    Row(&Api::EdgeCloseZip, "edgeCloseZip"),
    Row(&Api::EdgeDeleteMakeLoop, "edgeDeleteMakeLoop"),
    Row(&Api::EdgeDeleteRingFace, "edgeDeleteRingFace"),
    Row(&Api::EdgeDeleteRingLoop, "edgeDeleteRingLoop"),
    Row(&Api::EdgeDeleteWithFace, "edgeDeleteWithFace"),
    Row(&Api::EdgeDeleteWithLoop, "edgeDeleteWithLoop"),
    Row(&Api::EdgeMergeVertices, "edgeMergeVertices"),
    Row(&Api::EdgeOpenZip, "edgeOpenZip"),
    Row(&Api::FaceMakeLoop, "faceMakeLoop"),
    Row(&Api::FaceMakeRingFace, "faceMakeRingFace"),
    Row(&Api::FaceMakeRingLoop, "faceMakeRingLoop"),
    Row(&Api::LoopDeleteIsolated, "loopDeleteIsolated"),
    Row(&Api::FaceUnslit, "faceUnslit"),
    Row(&Api::LoopDeleteMakeEdge, "loopDeleteMakeEdge"),
    Row(&Api::LoopMakeEdge, "loopMakeEdge"),
    Row(&Api::LoopMakeEdgeFace, "loopMakeEdgeFace"),
    Row(&Api::LoopMakeEdgeLoop, "loopMakeEdgeLoop"),
    Row(&Api::LoopTransfer, "loopTransfer"),
    Row(&Api::VertexDelete, "vertexDelete"),
    Row(&Api::VertexMergeEdges, "vertexMergeEdges"),
    Row(&Api::VertexSplit, "vertexSplit"),
    Row(&Api::GlueCoedge, "coedgeGlue"),
  });
  // clang-format on
}

}  // namespace
}  // namespace vxapi::test
