#include "support/families.h"
#include "support/sweep.h"

#include "impl/topology_mappings.h"

namespace vxapi::test {
namespace {

class TopologyTest : public SweepTest {
 protected:
  using Api = ApiTopology;
  Api* api_ = Get(&ApiSession::GetApiTopology);
};

TEST_F(TopologyTest, Sweep) {
  // clang-format off
  Sweep(api_, 129, {
    Row(&Api::BodyGetCoedges, "bodyGetCoedges"),
    Row(&Api::BodyGetEdges, "bodyGetEdges"),
    Row(&Api::BodyGetFaces, "bodyGetFaces"),
    Row(&Api::BodyGetFirstFace, "bodyGetFirstFace"),
    Row(&Api::BodyGetIsolatedVertices, "bodyGetIsolatedVertices"),
    Row(&Api::BodyGetLaminarEdges, "bodyGetLaminarEdges", {OutArray(2, 1)}),
    Row(&Api::BodyGetLoops, "bodyGetLoops"),
    Row(&Api::BodyGetLumps, "bodyGetLumps"),
    Row(&Api::BodyGetParent, "bodyGetParent", {In(1)}),
    Row(&Api::BodyGetShells, "bodyGetShells"),
    Row(&Api::BodyGetTopology, "bodyGetTopology", {In(1), OutArray(4, 2), OutArray(8, 5)}),
    Row(&Api::BodyGetType, "bodyGetType", {Out(1)}),
    Row(&Api::BodyGetVertices, "bodyGetVertices"),
    Row(&Api::CoedgeGetBody, "coedgeGetBody"),
    Row(&Api::CoedgeGetCurve, "coedgeGetCurve"),
    Row(&Api::CoedgeGetEdge, "coedgeGetEdge"),
    Row(&Api::CoedgeGetFace, "coedgeGetFace"),
    Row(&Api::CoedgeGetLoop, "coedgeGetLoop"),
    Row(&Api::CoedgeGetNextInLoop, "coedgeGetNextInLoop"),
    Row(&Api::CoedgeGetNextOfEdge, "coedgeGetNextOfEdge"),
    Row(&Api::CoedgeGetOrientedCurve, "coedgeGetOrientedCurve"),
    Row(&Api::CoedgeGetPreviousInLoop, "coedgeGetPreviousInLoop"),
    Row(&Api::CoedgeGetPreviousOfEdge, "coedgeGetPreviousOfEdge"),
    Row(&Api::CoedgeGetType, "coedgeGetType", {Out(1)}),
    Row(&Api::CoedgeIsPositive, "coedgeIsPositive"),
    Row(&Api::CoedgeGetGeometry, "coedgeGetGeometry", {Out(3)}),
    Row(&Api::EdgeGetBody, "edgeGetBody"),
    Row(&Api::EdgeGetCoedges, "edgeGetCoedges"),
    Row(&Api::EdgeGetCurve, "edgeGetCurve"),
    Row(&Api::EdgeGetFaces, "edgeGetFaces"),
    Row(&Api::EdgeGetFirstCoedge, "edgeGetFirstCoedge"),
    Row(&Api::EdgeGetGeometry, "edgeGetGeometry", {Out(3)}),
    Row(&Api::EdgeGetInterval, "edgeGetInterval"),
    Row(&Api::EdgeGetOrientedCurve, "edgeGetOrientedCurve"),
    Row(&Api::EdgeGetShells, "edgeGetShells"),
    Row(&Api::EdgeGetType, "edgeGetType", {Out(1)}),
    Row(&Api::EdgeGetVertices, "edgeGetVertices"),
    Row(&Api::EdgeIsPlanar, "edgeIsPlanar"),
    Row(&Api::EdgeGetConvexity, "edgeGetConvexity", {In(1), Out(2)}),
    Row(&Api::EdgeComputeG1Edges, "edgeComputeG1Edges"),
    Row(&Api::EdgeComputeEndTangents, "edgeComputeEndTangents"),
    Row(&Api::FaceGetBody, "faceGetBody"),
    Row(&Api::FaceGetEdges, "faceGetEdges"),
    Row(&Api::FaceGetEdgesCommon, "faceGetEdgesCommon"),
    Row(&Api::FaceGetFacesAdjacent, "faceGetFacesAdjacent", {In(2)}),
    Row(&Api::FaceGetFirstLoop, "faceGetFirstLoop"),
    Row(&Api::FaceGetLoops, "faceGetLoops"),
    Row(&Api::FaceGetNextInBody, "faceGetNextInBody"),
    Row(&Api::FaceGetOrientedSurface, "faceGetOrientedSurface"),
    Row(&Api::FaceGetShell, "faceGetShell"),
    Row(&Api::FaceGetSurface, "faceGetSurface"),
    Row(&Api::FaceGetVertices, "faceGetVertices"),
    Row(&Api::FaceIsPeriodic, "faceIsPeriodic", {Out(1), Out(2)}),
    Row(&Api::FaceIsUVBox, "faceIsUVBox"),
    Row(&Api::FaceComputeOuterLoop, "faceComputeOuterLoop", {In(1)}),
    Row(&Api::FaceComputeInteriorVector, "faceComputeInteriorVector", {In(1)}),
    Row(&Api::LoopGetBody, "loopGetBody"),
    Row(&Api::LoopGetCoedges, "loopGetCoedges"),
    Row(&Api::LoopGetEdges, "loopGetEdges"),
    Row(&Api::LoopGetFace, "loopGetFace"),
    Row(&Api::LoopGetFirstCoedge, "loopGetFirstCoedge"),
    Row(&Api::LoopGetNextInFace, "loopGetNextInFace"),
    Row(&Api::LoopGetType, "loopGetType", {Out(1)}),
    Row(&Api::LoopGetVertices, "loopGetVertices"),
    Row(&Api::LoopIsIsolated, "loopIsIsolated"),
    Row(&Api::LumpGetBody, "lumpGetBody"),
    Row(&Api::LumpGetShells, "lumpGetShells"),
    Row(&Api::LumpGetType, "lumpGetType", {Out(1)}),
    Row(&Api::LumpGetWireEdges, "lumpGetWireEdges"),
    Row(&Api::ShellGetBody, "shellGetBody"),
    Row(&Api::ShellGetLump, "shellGetLump"),
    Row(&Api::ShellGetOrientedFaces, "shellGetOrientedFaces"),
    Row(&Api::VertexGetBody, "vertexGetBody"),
    Row(&Api::VertexGetFaces, "vertexGetFaces"),
    Row(&Api::VertexGetIsolatedLoops, "vertexGetIsolatedLoops"),
    Row(&Api::VertexGetOrientedEdges, "vertexGetOrientedEdges"),
    Row(&Api::VertexGetType, "vertexGetType", {Out(1)}),
    Row(&Api::VertexGetShells, "vertexGetShells"),
    Row(&Api::VertexGetPoint, "vertexGetPoint"),
    Row(&Api::TopologyCategoriseGeometry, "topoCategoriseGeometry",
        {In(1), Out(2), Out(3), OutArray(6, 4)}),
    Row(&Api::BodyCopyTopology, "bodyCopyTopology", {In(1), Out(3, &ApiSystem::FreeResultList)}),
    Row(&Api::BodyCreateTopology, "bodyCreateTopology",
        {InArray(1, 0), InArray(5, 2), In(6), Out(7, &ApiSystem::FreeBodyCreateTopologyResult)}),
    Row(&Api::TopologyDetachGeometry, "topoDetachGeometry"),
    Row(&Api::BodySetType, "bodySetType", {In(2)}),
    Row(&Api::BodyReverseOrientation, "bodyReverseOrientation"),
    Row(&Api::ReverseFace, "reverseFace", {In(2)}),
    Row(&Api::ReverseEdge, "reverseEdge", {In(2)}),
    Row(&Api::EdgeSplitAtParameter, "edgeSplitAtParam"),
    Row(&Api::VertexRemoveEdge, "vertexRemoveEdge"),
    Row(&Api::FaceAttachSurfaces, "faceAttachSurfaces"),
    Row(&Api::EdgeAttachCurves, "edgeAttachCurves",
        {In(3), Out(4, &ApiSystem::FreeGeometryResultList)}),
    Row(&Api::CoedgeAttachCurves, "coedgeAttachCurves"),
    Row(&Api::VertexAttachPoints, "vertexAttachPoints"),
    Row(&Api::CoedgeGetEndVertex, "coedgeGetEndVertex"),
    Row(&Api::CoedgeGetStartVertex, "coedgeGetStartVertex"),
    Row(&Api::EdgeHasVertex, "edgeHasVertex"),
    Row(&Api::EdgeHasAdjacentEdge, "edgeHasAdjacentEdge"),
    Row(&Api::FaceHasAdjacentFace, "faceHasAdjacentFace"),
    Row(&Api::FaceHasEdge, "faceHasEdge"),
    Row(&Api::FaceHasVertex, "faceHasVertex"),
    Row(&Api::BodyGetFirstEdge, "bodyGetFirstEdge"),
    Row(&Api::DisjoinBody, "disjoinBody"),
    Row(&Api::EdgeGetNextInBody, "edgeGetNextInBody"),
    Row(&Api::EdgeGetPrecision, "edgeGetPrecision"),
    Row(&Api::EdgeMakeCurve, "edgeMakeCurve", {In(1), Out(2)}),
    Row(&Api::EdgeSetPrecision, "edgeSetPrecision", {In(2)}),
    Row(&Api::FaceSplitAtParameter, "faceSplitAtParam", {In(2), In(3)}),
    Row(&Api::CoedgeComputeCurveParameter, "coedgeComputeCurveParameter"),
    Row(&Api::CoedgeGetInterval, "coedgeGetInterval"),
    Row(&Api::CoedgeComputeSurfaceParameter, "coedgeComputeSurfParameter"),
    Row(&Api::BodyCombineBodies, "bodyCombineBodies"),
    Row(&Api::VertexGetPrecision, "vertexGetPrecision"),
    Row(&Api::VertexSetPrecision, "vertexSetPrecision"),
    Reserved(&Api::UnsupportedOperation1),
    Reserved(&Api::UnsupportedOperation2),
    Row(&Api::EdgePropagateOrientation, "propagateEdgeOrientation"),
    Reserved(&Api::UnsupportedOperation3),
    Reserved(&Api::UnsupportedOperation4),
    Reserved(&Api::UnsupportedOperation5),
    Reserved(&Api::UnsupportedOperation6),
    Reserved(&Api::UnsupportedOperation7),
    Reserved(&Api::UnsupportedOperation8),
    Reserved(&Api::UnsupportedOperation9),
    Reserved(&Api::UnsupportedOperation10),
    Reserved(&Api::UnsupportedOperation11),
    Reserved(&Api::UnsupportedOperation12),
    Reserved(&Api::UnsupportedOperation13),
    Row(&Api::BodyGetConfig, "bodyGetConfig", {Out(1)}),
    Row(&Api::EdgeIsSmooth, "edgeIsSmooth"),
  });
  // clang-format on
}

TEST_F(TopologyTest, BodyGetTopologyRenumbersClassesAndCountsEachArrayByItsOwnCount) {
  kernel_.On(&KernelTopologyInterface::bodyGetTopology,
             [&](auto, auto, std::int32_t* entityCount, auto, tarn::EntityClass** classes,
                 std::int32_t* relationCount, auto, auto, tarn::TopologyRelationKind** kinds) {
               using Class = tarn::EntityClass;
               *entityCount = 4;
               *classes = kernel_.memory.Array({Class{16}, Class{40}, Class{35}, Class{2}});
               *relationCount = -1;
               *kinds = kernel_.memory.Array({tarn::TopologyRelationKind{2}});
             });
  const TopologyQueryOptions options;
  std::int32_t entityCount = 0;
  std::int32_t relationCount = 0;
  EntityClass* classes = nullptr;
  TopologyRelationKind* kinds = nullptr;
  EXPECT_EQ(api_->BodyGetTopology(1, &options, &entityCount, nullptr, &classes, &relationCount,
                                  nullptr, nullptr, &kinds),
            0);
  EXPECT_EQ(NumbersIn(classes, 4), (Numbers{12, 57, 0, 1}));
  EXPECT_EQ(NumbersIn(kinds, 1), Numbers{2});
  EXPECT_EQ(kernel_.memory.SizeOf(kinds), 4U);
  system_->FreeMemory(classes);
  system_->FreeMemory(kinds);
}

TEST_F(TopologyTest, FailedEdgeGetTypeGivesThePresetAndSparesTheReservedField) {
  kernel_.Returns(&KernelTopologyInterface::edgeGetType, 300);
  EdgeTypeData type{EdgeTypeDataEnum1{2}, 77, EdgeTypeDataEnum3{1}};
  EXPECT_EQ(api_->EdgeGetType(1, &type), 300);
  EXPECT_EQ(NumbersOf(type.type1, type.reserved, type.type3), (Numbers{0, 77, 3}));
}

TEST_F(TopologyTest, BodyCopyTopologyHandsOverTwoArraysOfEachRecordAndConvertsTheThird) {
  EntityId* entities = kernel_.memory.Array({41, 42});
  void* second = kernel_.memory.Block(8);
  kernel_.On(&KernelTopologyInterface::bodyCopyTopology,
             [&](auto, tarn::CopyTopologyOptions* options, auto, tarn::ResultList* results) {
               EXPECT_EQ(NumbersIn(options->classList.classes, options->classList.count),
                         (Numbers{9, 0}));
               auto* classes = kernel_.memory.Array({tarn::EntityClass{10}, tarn::EntityClass{11}});
               *results = {-1, kernel_.memory.Array({tarn::ResultRecord{
                                   tarn::ResultKind{4}, 2, entities, classes, 1, second}})};
             });
  EntityClass wanted[] = {EntityClass{7}, EntityClass{2}};
  const CopyTopologyOptions options{0, {2, wanted}};
  ResultList results;
  EXPECT_EQ(api_->BodyCopyTopology(1, &options, nullptr, &results), 0);
  ASSERT_EQ(results.count, -1);
  EXPECT_EQ(results.records->entities, entities);
  EXPECT_EQ(results.records->secondArray, second);
  EXPECT_EQ(NumbersIn(results.records->classes, 2), (Numbers{11, 13}));
  system_->FreeResultList(&results);
  EXPECT_EQ(results.count, -1);
}

TEST_F(TopologyTest, BodyCreateTopologyCountsItsInputsApartAndRenumbersFaults) {
  kernel_.On(
      &KernelTopologyInterface::bodyCreateTopology,
      [&](auto, tarn::EntityClass* classes, auto, auto, auto, tarn::TopologyRelationKind* kinds,
          tarn::CreateTopologyOptions* options, tarn::CreateTopologyResult* result) {
        EXPECT_EQ(NumbersIn(classes, 1), Numbers{16});
        EXPECT_EQ(NumbersIn(kinds, 2), (Numbers{2, 0}));
        EXPECT_EQ(Number(options->bodyType), 0);
        result->faultCount = 2;
        result->faults = kernel_.memory.Array<tarn::TopologyFault>(
            {{tarn::CheckFault{1603}}, {tarn::CheckFault{1402}}});
      });
  const EntityClass classes[] = {EntityClass{12}};
  const TopologyRelationKind kinds[] = {TopologyRelationKind{2}, TopologyRelationKind{3}};
  const CreateTopologyOptions options{0, BodyType{9}};
  CreateTopologyResult result;
  EXPECT_EQ(api_->BodyCreateTopology(-1, classes, 2, nullptr, nullptr, kinds, &options, &result),
            0);
  EXPECT_EQ(NumbersOf(result.faults[0].fault, result.faults[1].fault), (Numbers{93, 0}));
  system_->FreeBodyCreateTopologyResult(&result);
}

}  // namespace
}  // namespace vxapi::test
