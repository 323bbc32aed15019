#include "standin/topology.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "standin/memory.h"
#include "standin/refusing.h"

namespace tarn::standin {
namespace {

using enum EntityClass;
using Ids = Model::Ids;

/// Every entity of one class that is related to an entity of another.
#define ALL(name, from, to)                                                    \
  Status name(EntityId id, std::int32_t* count, EntityId** ids) override {     \
    return model_.Has(id, from) ? GiveList(model_.Related(id, to), count, ids) \
                                : Fail(kUnknownIdentifier);                    \
  }

/// The first of them, or the only one.
#define FIRST(name, from, to)                                                 \
  Status name(EntityId id, EntityId* first) override {                        \
    return model_.Has(id, from) ? Give(model_.Related(id, to).front(), first) \
                                : Fail(kUnknownIdentifier);                   \
  }

/// What no block has.
#define NONE(name, from)                                                                  \
  Status name(EntityId id, std::int32_t* count, EntityId** ids) override {                \
    return model_.Has(id, from) ? GiveList(Ids(), count, ids) : Fail(kUnknownIdentifier); \
  }

class Topology final : public RefusingTopology {
 public:
  explicit Topology(const Model& model) : model_(model) {}

  ALL(bodyGetCoedges, kBody, kCoedge)
  ALL(bodyGetEdges, kBody, kEdge)
  ALL(bodyGetFaces, kBody, kFace)
  ALL(bodyGetLoops, kBody, kLoop)
  ALL(bodyGetLumps, kBody, kLump)
  ALL(bodyGetShells, kBody, kShell)
  ALL(bodyGetVertices, kBody, kVertex)
  ALL(edgeGetCoedges, kEdge, kCoedge)
  ALL(edgeGetFaces, kEdge, kFace)
  ALL(edgeGetShells, kEdge, kShell)
  ALL(edgeGetVertices, kEdge, kVertex)
  ALL(faceGetEdges, kFace, kEdge)
  ALL(faceGetLoops, kFace, kLoop)
  ALL(faceGetVertices, kFace, kVertex)
  ALL(loopGetCoedges, kLoop, kCoedge)
  ALL(loopGetEdges, kLoop, kEdge)
  ALL(loopGetVertices, kLoop, kVertex)
  ALL(lumpGetShells, kLump, kShell)
  ALL(vertexGetFaces, kVertex, kFace)
  ALL(vertexGetShells, kVertex, kShell)

  FIRST(bodyGetFirstEdge, kBody, kEdge)
  FIRST(bodyGetFirstFace, kBody, kFace)
  FIRST(coedgeGetBody, kCoedge, kBody)
  FIRST(coedgeGetEdge, kCoedge, kEdge)
  FIRST(coedgeGetFace, kCoedge, kFace)
  FIRST(coedgeGetLoop, kCoedge, kLoop)
  FIRST(edgeGetBody, kEdge, kBody)
  FIRST(edgeGetFirstCoedge, kEdge, kCoedge)
  FIRST(faceGetBody, kFace, kBody)
  FIRST(faceGetFirstLoop, kFace, kLoop)
  FIRST(faceGetShell, kFace, kShell)
  FIRST(loopGetBody, kLoop, kBody)
  FIRST(loopGetFace, kLoop, kFace)
  FIRST(loopGetFirstCoedge, kLoop, kCoedge)
  FIRST(lumpGetBody, kLump, kBody)
  FIRST(shellGetBody, kShell, kBody)
  FIRST(shellGetLump, kShell, kLump)
  FIRST(vertexGetBody, kVertex, kBody)

  NONE(bodyGetIsolatedVertices, kBody)
  NONE(lumpGetWireEdges, kLump)
  NONE(vertexGetIsolatedLoops, kVertex)

  Status bodyGetLaminarEdges(EntityId body, std::int32_t* count, LaminarEdge** edges) override {
    return model_.Has(body, kBody) ? GiveList({}, count, edges) : Fail(kUnknownIdentifier);
  }

  Status bodyGetType(EntityId body, BodyType* type) override {
    return model_.Has(body, kBody) ? Give(BodyType::kSolid, type) : Fail(kUnknownIdentifier);
  }

  Status bodyGetTopology(EntityId body, TopologyQueryOptions* /*options*/,
                         std::int32_t* entityCount, EntityId** entities, EntityClass** classes,
                         std::int32_t* relationCount, std::int32_t** parents,
                         std::int32_t** children, TopologyRelationKind** kinds) override {
    if (!model_.Has(body, kBody)) return Fail(kUnknownIdentifier);
    Ids all{body};
    std::vector<EntityClass> allClasses;
    std::vector<std::int32_t> from;
    std::vector<std::int32_t> to;
    for (std::size_t parent = 0; parent < all.size(); ++parent) {
      allClasses.push_back(model_.ClassOf(all[parent]));
      for (const EntityId child : model_.ChildrenOf(all[parent])) {
        if (!Contains(all, child)) all.push_back(child);
        from.push_back(static_cast<std::int32_t>(parent));
        to.push_back(static_cast<std::int32_t>(std::ranges::find(all, child) - all.begin()));
      }
    }
    return FirstFailure(
        {GiveList(all, entityCount, entities), GiveList(allClasses, nullptr, classes),
         GiveList(from, relationCount, parents), GiveList(to, nullptr, children),
         GiveList(std::vector(to.size(), TopologyRelationKind::kOwns), nullptr, kinds)});
  }

  Status coedgeGetNextInLoop(EntityId coedge, EntityId* next) override {
    return Around(coedge, kLoop, 1, next);
  }
  Status coedgeGetPreviousInLoop(EntityId coedge, EntityId* previous) override {
    return Around(coedge, kLoop, -1, previous);
  }
  Status coedgeGetNextOfEdge(EntityId coedge, EntityId* next) override {
    return Around(coedge, kEdge, 1, next);
  }
  Status coedgeGetPreviousOfEdge(EntityId coedge, EntityId* previous) override {
    return Around(coedge, kEdge, -1, previous);
  }

  Status faceGetNextInBody(EntityId face, EntityId* next) override {
    return Next(face, kFace, kBody, next);
  }
  Status edgeGetNextInBody(EntityId edge, EntityId* next) override {
    return Next(edge, kEdge, kBody, next);
  }
  Status loopGetNextInFace(EntityId loop, EntityId* next) override {
    return Next(loop, kLoop, kFace, next);
  }

  Status coedgeIsPositive(EntityId coedge, Flag* positive) override {
    return model_.Has(coedge, kCoedge) ? Give<Flag>(model_.IsPositive(coedge), positive)
                                       : Fail(kUnknownIdentifier);
  }
  Status coedgeGetStartVertex(EntityId coedge, EntityId* vertex) override {
    return End(coedge, true, vertex);
  }
  Status coedgeGetEndVertex(EntityId coedge, EntityId* vertex) override {
    return End(coedge, false, vertex);
  }

  Status loopIsIsolated(EntityId loop, Flag* isolated) override {
    return model_.Has(loop, kLoop) ? Give<Flag>(false, isolated) : Fail(kUnknownIdentifier);
  }

  Status edgeHasVertex(EntityId edge, EntityId vertex, Flag* found) override {
    return Meet(edge, kEdge, vertex, kVertex, kVertex, found);
  }
  Status edgeHasAdjacentEdge(EntityId edge, EntityId otherEdge, Flag* adjacent) override {
    return Meet(edge, kEdge, otherEdge, kEdge, kVertex, adjacent);
  }
  Status faceHasAdjacentFace(EntityId face, EntityId otherFace, Flag* adjacent) override {
    return Meet(face, kFace, otherFace, kFace, kEdge, adjacent);
  }
  Status faceHasEdge(EntityId face, EntityId edge, Flag* found) override {
    return Meet(face, kFace, edge, kEdge, kEdge, found);
  }
  Status faceHasVertex(EntityId face, EntityId vertex, Flag* found) override {
    return Meet(face, kFace, vertex, kVertex, kVertex, found);
  }

  Status faceGetEdgesCommon(EntityId face, EntityId otherFace, std::int32_t* count,
                            EntityId** edges) override {
    if (!model_.Has(face, kFace) || !model_.Has(otherFace, kFace)) return Fail(kUnknownIdentifier);
    return GiveList(Common(face, otherFace, kEdge), count, edges);
  }

  Status faceGetFacesAdjacent(EntityId face, Flag acrossVertices, AdjacentFacesOptions* /*options*/,
                              std::int32_t* count, EntityId** faces) override {
    if (!model_.Has(face, kFace)) return Fail(kUnknownIdentifier);
    Ids adjacent = Siblings(face, kBody);
    std::erase_if(adjacent, [&](EntityId other) {
      return other == face || Common(face, other, acrossVertices ? kVertex : kEdge).empty();
    });
    return GiveList(adjacent, count, faces);
  }

  Status shellGetOrientedFaces(EntityId shell, std::int32_t* count, EntityId** faces,
                               Flag** orientations) override {
    if (!model_.Has(shell, kShell)) return Fail(kUnknownIdentifier);
    const Ids& all = model_.ChildrenOf(shell);
    return FirstFailure({GiveList(all, count, faces),
                         GiveList(std::vector<Flag>(all.size(), true), nullptr, orientations)});
  }

  Status vertexGetOrientedEdges(EntityId vertex, std::int32_t* count, EntityId** edges,
                                Flag** orientations) override {
    if (!model_.Has(vertex, kVertex)) return Fail(kUnknownIdentifier);
    const Ids all = model_.Related(vertex, kEdge);
    std::vector<Flag> starts;
    for (const EntityId edge : all) starts.push_back(model_.ChildrenOf(edge).front() == vertex);
    return FirstFailure({GiveList(all, count, edges), GiveList(starts, nullptr, orientations)});
  }

 private:
  static bool Contains(const Ids& ids, EntityId id) { return std::ranges::count(ids, id) > 0; }

  static Status FirstFailure(std::initializer_list<Status> statuses) {
    for (const Status status : statuses) {
      if (status != Status::kSuccess) return status;
    }
    return Status::kSuccess;
  }

  /// The entities of `id`'s class that share its `owner`, itself among them.
  Ids Siblings(EntityId id, EntityClass owner) const {
    return model_.Related(model_.Related(id, owner).front(), model_.ClassOf(id));
  }

  Ids Common(EntityId first, EntityId second, EntityClass shared) const {
    Ids common = model_.Related(first, shared);
    const Ids ofSecond = model_.Related(second, shared);
    std::erase_if(common, [&](EntityId id) { return !Contains(ofSecond, id); });
    return common;
  }

  Status Meet(EntityId first, EntityClass firstClass, EntityId second, EntityClass secondClass,
              EntityClass shared, Flag* meet) const {
    if (!model_.Has(first, firstClass) || !model_.Has(second, secondClass))
      return Fail(kUnknownIdentifier);
    return Give<Flag>(first != second && !Common(first, second, shared).empty(), meet);
  }

  Status Next(EntityId id, EntityClass entityClass, EntityClass owner, EntityId* next) const {
    if (!model_.Has(id, entityClass)) return Fail(kUnknownIdentifier);
    const Ids siblings = Siblings(id, owner);
    const auto following = std::ranges::find(siblings, id) + 1;
    return Give(following == siblings.end() ? 0 : *following, next);
  }

  Status Around(EntityId coedge, EntityClass owner, std::ptrdiff_t step,
                EntityId* neighbour) const {
    if (!model_.Has(coedge, kCoedge)) return Fail(kUnknownIdentifier);
    const Ids ring = Siblings(coedge, owner);
    const std::ptrdiff_t index = std::ranges::find(ring, coedge) - ring.begin();
    return Give(ring.begin()[(index + step + std::ssize(ring)) % std::ssize(ring)], neighbour);
  }

  Status End(EntityId coedge, bool start, EntityId* vertex) const {
    if (!model_.Has(coedge, kCoedge)) return Fail(kUnknownIdentifier);
    const Ids ends = model_.Related(coedge, kVertex);
    return Give(model_.IsPositive(coedge) == start ? ends.front() : ends.back(), vertex);
  }

  const Model& model_;
};

}  // namespace

std::unique_ptr<KernelTopologyInterface> MakeTopology(const Model& model) {
  return std::make_unique<Topology>(model);
}

}  // namespace tarn::standin
