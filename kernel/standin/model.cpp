#include "standin/model.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace tarn::standin {

EntityId Model::AddBlock() {
  // Bits 0, 1 and 2 of a corner's number are its x, y and z. Seen from outside, each face's corners
  // run anticlockwise, so the two coedges of an edge run opposite ways.
  constexpr std::size_t kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

  const EntityId body = Add(EntityClass::kBody);
  const EntityId shell = AddChild(AddChild(body, EntityClass::kLump), EntityClass::kShell);
  std::array<EntityId, 8> vertices{};
  for (EntityId& vertex : vertices) vertex = Add(EntityClass::kVertex);

  std::map<std::pair<EntityId, EntityId>, EntityId> edges;
  for (const auto& corners : kFaces) {
    const EntityId loop = AddChild(AddChild(shell, EntityClass::kFace), EntityClass::kLoop);
    for (std::size_t i = 0; i < 4; ++i) {
      const EntityId start = vertices[corners[i]];
      const EntityId end = vertices[corners[(i + 1) % 4]];
      EntityId& edge = edges[std::minmax(start, end)];
      if (edge == 0) {
        edge = Add(EntityClass::kEdge);
        Link(edge, std::min(start, end));
        Link(edge, std::max(start, end));
      }
      const EntityId coedge = AddChild(loop, EntityClass::kCoedge);
      entities_[coedge].positive = start < end;
      Link(coedge, edge);
    }
  }
  return body;
}

void Model::RemoveBlock(EntityId body) {
  // A block's identifiers run from its body's up to the next body's.
  auto entity = entities_.erase(entities_.find(body));
  while (entity != entities_.end() && entity->second.entityClass != EntityClass::kBody) {
    entity = entities_.erase(entity);
  }
}

bool Model::Has(EntityId id, EntityClass entityClass) const {
  return Has(id) && ClassOf(id) == entityClass;
}

Model::Ids Model::Related(EntityId id, EntityClass entityClass) const {
  const Entity& entity = entities_.at(id);
  if (entity.entityClass == entityClass) return {id};

  // The classes are numbered from the body down to the vertex.
  Ids related;
  for (const EntityId next : entityClass > entity.entityClass ? entity.children : entity.parents) {
    for (const EntityId found : Related(next, entityClass)) {
      if (std::ranges::count(related, found) == 0) related.push_back(found);
    }
  }
  return related;
}

EntityId Model::Add(EntityClass entityClass) {
  entities_[++lastId_].entityClass = entityClass;
  return lastId_;
}

EntityId Model::AddChild(EntityId parent, EntityClass entityClass) {
  const EntityId child = Add(entityClass);
  Link(parent, child);
  return child;
}

void Model::Link(EntityId parent, EntityId child) {
  entities_[parent].children.push_back(child);
  entities_[child].parents.push_back(parent);
}

}  // namespace tarn::standin
