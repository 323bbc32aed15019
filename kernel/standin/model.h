#pragma once

#include <map>
#include <vector>

#include "tarn/entity_types.h"

namespace tarn::standin {

/// The topology of a session's blocks: a graph from each body down to its vertices. It has no
/// geometry.
class Model {
 public:
  using Ids = std::vector<EntityId>;

  EntityId AddBlock();
  void RemoveBlock(EntityId body);

  bool Has(EntityId id) const { return entities_.contains(id); }
  bool Has(EntityId id, EntityClass entityClass) const;
  EntityClass ClassOf(EntityId id) const { return entities_.at(id).entityClass; }
  const Ids& ChildrenOf(EntityId id) const { return entities_.at(id).children; }

  /// Whether a coedge runs from the first vertex of its edge to the second.
  bool IsPositive(EntityId coedge) const { return entities_.at(coedge).positive; }

  /// The entities of a class above or below `id`, each once, in the order in which they are met.
  Ids Related(EntityId id, EntityClass entityClass) const;

 private:
  struct Entity {
    EntityClass entityClass{};
    Ids parents;
    Ids children;
    bool positive = true;
  };

  EntityId Add(EntityClass entityClass);
  EntityId AddChild(EntityId parent, EntityClass entityClass);
  void Link(EntityId parent, EntityId child);

  std::map<EntityId, Entity> entities_;
  EntityId lastId_ = 0;
};

}  // namespace tarn::standin
