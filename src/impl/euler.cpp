#include "vxapi/euler.h"

#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiEulerImpl final : public frame::Implementation<ApiEuler> {
 public:
  using Implementation::Implementation;

  ErrorCode EdgeSlit(EntityId edge, Flag onLeft, EntityId* newFace, EntityId* newEdge) override {
    return Call(&KernelEulerInterface::edgeSlit, edge, onLeft, newFace, newEdge);
  }

  ErrorCode EdgeSplit(EntityId edge, Flag forward, EntityId* newVertex,
                      EntityId* newEdge) override {
    return Call(&KernelEulerInterface::edgeSplit, edge, forward, newVertex, newEdge);
  }

  ErrorCode EdgeCloseZip(EntityId edge, EntityId otherEdge) override {
    return Call(&KernelEulerInterface::edgeCloseZip, edge, otherEdge);
  }

  ErrorCode EdgeDeleteMakeLoop(EntityId edge, Flag forward, EntityId* newLoop) override {
    return Call(&KernelEulerInterface::edgeDeleteMakeLoop, edge, forward, newLoop);
  }

  ErrorCode EdgeDeleteRingFace(EntityId edge, Flag onLeft) override {
    return Call(&KernelEulerInterface::edgeDeleteRingFace, edge, onLeft);
  }

  ErrorCode EdgeDeleteRingLoop(EntityId edge, Flag onLeft) override {
    return Call(&KernelEulerInterface::edgeDeleteRingLoop, edge, onLeft);
  }

  ErrorCode EdgeDeleteWithFace(EntityId edge, Flag onLeft) override {
    return Call(&KernelEulerInterface::edgeDeleteWithFace, edge, onLeft);
  }

  ErrorCode EdgeDeleteWithLoop(EntityId edge, Flag onLeft) override {
    return Call(&KernelEulerInterface::edgeDeleteWithLoop, edge, onLeft);
  }

  ErrorCode EdgeMergeVertices(EntityId edge, EntityId vertex) override {
    return Call(&KernelEulerInterface::edgeMergeVertices, edge, vertex);
  }

  ErrorCode EdgeOpenZip(EntityId edge, Flag forward, EntityId* newEdge,
                        EntityId* newVertex) override {
    return Call(&KernelEulerInterface::edgeOpenZip, edge, forward, newEdge, newVertex);
  }

  ErrorCode FaceMakeLoop(EntityId face, EntityId* newLoop) override {
    return Call(&KernelEulerInterface::faceMakeLoop, face, newLoop);
  }

  ErrorCode FaceMakeRingFace(EntityId face, EntityId* newFace) override {
    return Call(&KernelEulerInterface::faceMakeRingFace, face, newFace);
  }

  ErrorCode FaceMakeRingLoop(EntityId face, EntityId* newLoop) override {
    return Call(&KernelEulerInterface::faceMakeRingLoop, face, newLoop);
  }

  ErrorCode LoopDeleteIsolated(EntityId loop) override {
    return Call(&KernelEulerInterface::loopDeleteIsolated, loop);
  }

  ErrorCode FaceUnslit(EntityId face, EntityId survivingEdge) override {
    return Call(&KernelEulerInterface::faceUnslit, face, survivingEdge);
  }

  ErrorCode LoopDeleteMakeEdge(EntityId loop, EntityId coedge, EntityId otherLoop,
                               EntityId otherCoedge, EntityId* newEdge) override {
    return Call(&KernelEulerInterface::loopDeleteMakeEdge, loop, coedge, otherLoop, otherCoedge,
                newEdge);
  }

  ErrorCode LoopMakeEdge(EntityId loop, EntityId coedge, EntityId* newVertex,
                         EntityId* newEdge) override {
    return Call(&KernelEulerInterface::loopMakeEdge, loop, coedge, newVertex, newEdge);
  }

  ErrorCode LoopMakeEdgeFace(EntityId loop, EntityId coedge, EntityId otherCoedge,
                             EntityId* newFace, EntityId* newEdge) override {
    return Call(&KernelEulerInterface::loopMakeEdgeFace, loop, coedge, otherCoedge, newFace,
                newEdge);
  }

  ErrorCode LoopMakeEdgeLoop(EntityId loop, EntityId coedge, EntityId otherCoedge,
                             EntityId* newLoop) override {
    return Call(&KernelEulerInterface::loopMakeEdgeLoop, loop, coedge, otherCoedge, newLoop);
  }

  ErrorCode LoopTransfer(EntityId loop, EntityId face) override {
    return Call(&KernelEulerInterface::loopTransfer, loop, face);
  }

  ErrorCode VertexDelete(EntityId vertex) override {
    return Call(&KernelEulerInterface::vertexDelete, vertex);
  }

  ErrorCode VertexMergeEdges(EntityId vertex, EntityId edge) override {
    return Call(&KernelEulerInterface::vertexMergeEdges, vertex, edge);
  }

  ErrorCode VertexSplit(EntityId vertex, EntityId coedge, EntityId otherCoedge, EntityId* newVertex,
                        EntityId* newEdge) override {
    return Call(&KernelEulerInterface::vertexSplit, vertex, coedge, otherCoedge, newVertex,
                newEdge);
  }

  ErrorCode GlueCoedge(EntityId coedge, EntityId otherCoedge) override {
    return Call(&KernelEulerInterface::coedgeGlue, coedge, otherCoedge);
  }
};

}  // namespace

std::unique_ptr<ApiEuler> MakeApiEuler(const KernelServices* session) {
  return std::make_unique<ApiEulerImpl>(session);
}

}  // namespace vxapi
