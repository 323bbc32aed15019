#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Euler operations: the smallest edits that keep a topology consistent.
class VXAPI_EXPORT ApiEuler {
 public:
  ApiEuler();
  ApiEuler(const ApiEuler&);
  ApiEuler& operator=(const ApiEuler&);
  virtual ~ApiEuler();

  /// Slits an edge lengthwise, which makes a second edge and a face between the two.
  virtual ErrorCode EdgeSlit(EntityId edge, Flag onLeft, EntityId* newFace, EntityId* newEdge) = 0;

  /// Splits an edge in two at a new vertex.
  virtual ErrorCode EdgeSplit(EntityId edge, Flag forward, EntityId* newVertex,
                              EntityId* newEdge) = 0;

  /// Closes two edges that share a vertex into one; undoes `EdgeOpenZip`.
  virtual ErrorCode EdgeCloseZip(EntityId edge, EntityId otherEdge) = 0;

  /// Deletes an edge that one loop runs along twice, which parts that loop in two.
  virtual ErrorCode EdgeDeleteMakeLoop(EntityId edge, Flag forward, EntityId* newLoop) = 0;

  /// Deletes a ring edge, and the face on one side of it.
  virtual ErrorCode EdgeDeleteRingFace(EntityId edge, Flag onLeft) = 0;

  /// Deletes a ring edge that has one face on both sides, with its loops.
  virtual ErrorCode EdgeDeleteRingLoop(EntityId edge, Flag onLeft) = 0;

  /// Deletes an edge and the face on one side of it, which merges two faces.
  virtual ErrorCode EdgeDeleteWithFace(EntityId edge, Flag onLeft) = 0;

  /// Deletes an edge and the loop on one side of it, which merges two loops of a face.
  virtual ErrorCode EdgeDeleteWithLoop(EntityId edge, Flag onLeft) = 0;

  /// Deletes an edge and one of its vertices, which merges its two ends.
  virtual ErrorCode EdgeMergeVertices(EntityId edge, EntityId vertex) = 0;

  /// Opens an edge from one end into two edges that share the other.
  virtual ErrorCode EdgeOpenZip(EntityId edge, Flag forward, EntityId* newEdge,
                                EntityId* newVertex) = 0;

  /// Adds to a face a loop that is one isolated vertex.
  virtual ErrorCode FaceMakeLoop(EntityId face, EntityId* newLoop) = 0;

  /// Adds to a face a ring edge, with a new face inside it.
  virtual ErrorCode FaceMakeRingFace(EntityId face, EntityId* newFace) = 0;

  /// Adds a ring edge that has the face on both sides.
  virtual ErrorCode FaceMakeRingLoop(EntityId face, EntityId* newLoop) = 0;

  /// Deletes a loop that is one isolated vertex.
  virtual ErrorCode LoopDeleteIsolated(EntityId loop) = 0;

  /// Deletes a face between two edges and merges them; undoes `EdgeSlit`.
  virtual ErrorCode FaceUnslit(EntityId face, EntityId survivingEdge) = 0;

  /// Joins two loops of a face into one by a new edge, at a coedge of each.
  virtual ErrorCode LoopDeleteMakeEdge(EntityId loop, EntityId coedge, EntityId otherLoop,
                                       EntityId otherCoedge, EntityId* newEdge) = 0;

  /// Adds to a loop, at a coedge, an edge that ends in a new vertex.
  virtual ErrorCode LoopMakeEdge(EntityId loop, EntityId coedge, EntityId* newVertex,
                                 EntityId* newEdge) = 0;

  /// Joins two coedges of a loop by a new edge, which splits off a new face.
  virtual ErrorCode LoopMakeEdgeFace(EntityId loop, EntityId coedge, EntityId otherCoedge,
                                     EntityId* newFace, EntityId* newEdge) = 0;

  /// Joins two coedges of a loop by a new edge, which splits off a new loop of the same face.
  virtual ErrorCode LoopMakeEdgeLoop(EntityId loop, EntityId coedge, EntityId otherCoedge,
                                     EntityId* newLoop) = 0;

  /// Moves a loop to another face.
  virtual ErrorCode LoopTransfer(EntityId loop, EntityId face) = 0;

  /// Deletes a vertex at a free end, with its edge.
  virtual ErrorCode VertexDelete(EntityId vertex) = 0;

  /// Deletes a vertex and one of the two edges that meet there; undoes `EdgeSplit`.
  virtual ErrorCode VertexMergeEdges(EntityId vertex, EntityId edge) = 0;

  /// Splits a vertex between two of its coedges, and joins the halves by a new edge.
  virtual ErrorCode VertexSplit(EntityId vertex, EntityId coedge, EntityId otherCoedge,
                                EntityId* newVertex, EntityId* newEdge) = 0;

  /// Glues two coedges together, so that they run along one edge.
  virtual ErrorCode GlueCoedge(EntityId coedge, EntityId otherCoedge) = 0;
};

}  // namespace vxapi
