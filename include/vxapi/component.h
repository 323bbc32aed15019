#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/component_types.h"
#include "vxapi/entity_types.h"
#include "vxapi/export.h"

namespace vxapi {

/// Assemblies, instances and models.
class VXAPI_EXPORT ApiComponent {
 public:
  ApiComponent();
  ApiComponent(const ApiComponent&);
  ApiComponent& operator=(const ApiComponent&);
  virtual ~ApiComponent();

  /// The assemblies of a partition. Release `assemblies` with `FreeMemory`.
  virtual ErrorCode PartitionGetAssemblies(EntityId partition, std::int32_t* count,
                                           EntityId** assemblies) = 0;

  /// The instances in an assembly. Release `instances` with `FreeMemory`.
  virtual ErrorCode AssemblyGetInstances(EntityId assembly, std::int32_t* count,
                                         EntityId** instances) = 0;

  /// The models that the instances in an assembly refer to. Release `models` with `FreeMemory`.
  virtual ErrorCode AssemblyGetModels(EntityId assembly, std::int32_t* count,
                                      EntityId** models) = 0;

  /// The same, with the transform that places each. Release `models` and `transforms` with
  /// `FreeMemory`.
  virtual ErrorCode AssemblyGetModelsAndTransforms(EntityId assembly, std::int32_t* count,
                                                   EntityId** models, EntityId** transforms) = 0;

  /// Makes an assembly without instances.
  virtual ErrorCode AssemblyCreateEmpty(EntityId* assembly) = 0;

  /// Transforms an assembly.
  virtual ErrorCode TransformAssembly(EntityId assembly, EntityId transform) = 0;

  /// What defines an instance. `data` may be null.
  virtual ErrorCode GetInstance(EntityId instance, InstanceData* data) = 0;

  /// Makes an instance refer to another model.
  virtual ErrorCode InstanceChangeModel(EntityId instance, EntityId model) = 0;

  /// Makes an instance. `data` is required.
  virtual ErrorCode CreateInstance(const InstanceData* data, EntityId* instance, Word word) = 0;

  /// Transforms an instance, on top of the transform that it has.
  virtual ErrorCode TransformInstance(EntityId instance, EntityId transform) = 0;

  /// Makes a compound body that holds the given bodies.
  virtual ErrorCode CreateCompoundBody(std::int32_t count, const EntityId* bodies,
                                       const CompoundBodyOptions* options, EntityId* compound) = 0;

  /// Checks an assembly. `result` may be null; release it with `FreeCheckAssemblyResult`.
  virtual ErrorCode CheckAssembly(EntityId assembly, const CheckAssemblyOptions* options,
                                  CheckAssemblyResult* result) = 0;

  /// Makes an assembly of one level that places the same bodies as a nested one.
  virtual ErrorCode AssemblyCreateLevelAssembly(EntityId assembly, EntityId* levelAssembly) = 0;

  /// Gives an instance another transform.
  virtual ErrorCode InstanceReplaceTransform(EntityId instance, EntityId transform) = 0;

  /// The attributes of a model that a callback accepts. `callbacks` may be null, or hold null. The
  /// process has one such callback at a time, so two sessions must not run this at once. Release
  /// `attributes` with `FreeMemory`.
  virtual ErrorCode ModelGetAttributesByCallback(EntityId model,
                                                 const ModelGetAttributesCallbacks* callbacks,
                                                 void* context,
                                                 const ModelGetAttributesOptions* options,
                                                 std::int32_t* count, EntityId** attributes,
                                                 Flag* finished) = 0;

  /// The construction curves of a model. Release `curves` with `FreeMemory`.
  virtual ErrorCode ModelGetConstructionCurves(EntityId model, std::int32_t* count,
                                               EntityId** curves) = 0;

  /// The construction points of a model. Release `points` with `FreeMemory`.
  virtual ErrorCode ModelGetConstructionPoints(EntityId model, std::int32_t* count,
                                               EntityId** points) = 0;

  /// The construction surfaces of a model. Release `surfaces` with `FreeMemory`.
  virtual ErrorCode ModelGetConstructionSurfaces(EntityId model, std::int32_t* count,
                                                 EntityId** surfaces) = 0;

  /// The groups of a model. Release `groups` with `FreeMemory`.
  virtual ErrorCode ModelGetGroups(EntityId model, const GroupQueryOptions* options,
                                   std::int32_t* count, EntityId** groups) = 0;

  /// The instances that refer to a model. Release `instances` with `FreeMemory`.
  virtual ErrorCode ModelGetReferenceInstances(EntityId model, std::int32_t* count,
                                               EntityId** instances) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
  virtual ErrorCode UnsupportedOperation4() = 0;
  virtual ErrorCode UnsupportedOperation5() = 0;

  /// Adds bodies to a compound body.
  virtual ErrorCode AddBodyToCompound(std::int32_t count, const EntityId* bodies, EntityId compound,
                                      const AddBodyToCompoundOptions* options) = 0;

  /// The bodies that a compound body holds. Release `children` with `FreeMemory`.
  virtual ErrorCode GetBodyChildren(EntityId compound, const BodyGetChildrenOptions* options,
                                    std::int32_t* count, EntityId** children) = 0;

  /// Takes bodies out of the compound bodies that hold them.
  virtual ErrorCode BodyRemoveFromParents(std::int32_t count, const EntityId* bodies,
                                          const BodyRemoveFromParentsOptions* options) = 0;

  /// Takes the connected component that holds a topology out of its body, into a new one.
  virtual ErrorCode TopologyRemoveBodyComponent(EntityId topology, EntityId* newBody) = 0;
};

}  // namespace vxapi
