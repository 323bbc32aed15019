#include "vxapi/component.h"

#include <cstdint>
#include <memory>

#include "callbacks/component_adapters.h"
#include "frame/call.h"
#include "impl/component_mappings.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiComponentImpl final : public frame::Implementation<ApiComponent> {
 public:
  using Implementation::Implementation;

  ErrorCode PartitionGetAssemblies(EntityId partition, std::int32_t* count,
                                   EntityId** assemblies) override {
    return Call(&KernelSessionInterface::partitionGetAssemblies, partition, count, assemblies);
  }

  ErrorCode AssemblyGetInstances(EntityId assembly, std::int32_t* count,
                                 EntityId** instances) override {
    return Call(&KernelComponentInterface::assemblyGetInstances, assembly, count, instances);
  }

  ErrorCode AssemblyGetModels(EntityId assembly, std::int32_t* count, EntityId** models) override {
    return Call(&KernelComponentInterface::assemblyGetModels, assembly, count, models);
  }

  ErrorCode AssemblyGetModelsAndTransforms(EntityId assembly, std::int32_t* count,
                                           EntityId** models, EntityId** transforms) override {
    return Call(&KernelComponentInterface::assemblyGetModelsAndTransforms, assembly, count, models,
                transforms);
  }

  ErrorCode AssemblyCreateEmpty(EntityId* assembly) override {
    return Call(&KernelComponentInterface::assemblyCreateEmpty, assembly);
  }

  ErrorCode TransformAssembly(EntityId assembly, EntityId transform) override {
    return Call(&KernelOperationInterface::transformAssembly, assembly, transform);
  }

  ErrorCode GetInstance(EntityId instance, InstanceData* data) override {
    return Call(&KernelComponentInterface::getInstance, instance, Out(data));
  }

  ErrorCode InstanceChangeModel(EntityId instance, EntityId model) override {
    return Call(&KernelComponentInterface::instanceChangeModel, instance, model);
  }

  ErrorCode CreateInstance(const InstanceData* data, EntityId* instance, Word word) override {
    return Call(&KernelComponentInterface::createInstance, In(data), instance, word);
  }

  ErrorCode TransformInstance(EntityId instance, EntityId transform) override {
    return Call(&KernelOperationInterface::transformInstance, instance, transform);
  }

  ErrorCode CreateCompoundBody(std::int32_t count, const EntityId* bodies,
                               const CompoundBodyOptions* options, EntityId* compound) override {
    return Call(&KernelTopologyInterface::createCompoundBody, count, bodies, In(options), compound);
  }

  ErrorCode CheckAssembly(EntityId assembly, const CheckAssemblyOptions* options,
                          CheckAssemblyResult* result) override {
    return Call(&KernelOperationInterface::checkAssembly, assembly, In(options), Out(result));
  }

  ErrorCode AssemblyCreateLevelAssembly(EntityId assembly, EntityId* levelAssembly) override {
    return Call(&KernelComponentInterface::assemblyCreateLevelAssembly, assembly, levelAssembly);
  }

  ErrorCode InstanceReplaceTransform(EntityId instance, EntityId transform) override {
    return Call(&KernelComponentInterface::instanceReplaceTransform, instance, transform);
  }

  ErrorCode ModelGetAttributesByCallback(EntityId model,
                                         const ModelGetAttributesCallbacks* callbacks,
                                         void* context, const ModelGetAttributesOptions* options,
                                         std::int32_t* count, EntityId** attributes,
                                         Flag* finished) override {
    return Call(&KernelTopologyInterface::modelGetAttrsByCallback, model, InCallback(callbacks),
                context, In(options), count, attributes, finished);
  }

  ErrorCode ModelGetConstructionCurves(EntityId model, std::int32_t* count,
                                       EntityId** curves) override {
    return Call(&KernelTopologyInterface::modelGetConstructionCurves, model, count, curves);
  }

  ErrorCode ModelGetConstructionPoints(EntityId model, std::int32_t* count,
                                       EntityId** points) override {
    return Call(&KernelTopologyInterface::modelGetConstructionPoints, model, count, points);
  }

  ErrorCode ModelGetConstructionSurfaces(EntityId model, std::int32_t* count,
                                         EntityId** surfaces) override {
    return Call(&KernelTopologyInterface::modelGetConstructionSurfaces, model, count, surfaces);
  }

  ErrorCode ModelGetGroups(EntityId model, const GroupQueryOptions* options, std::int32_t* count,
                           EntityId** groups) override {
    return Call(&KernelComponentInterface::modelGetGroups, model, In(options), count, groups);
  }

  ErrorCode ModelGetReferenceInstances(EntityId model, std::int32_t* count,
                                       EntityId** instances) override {
    return Call(&KernelComponentInterface::modelGetRefInstances, model, count, instances);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }

  ErrorCode AddBodyToCompound(std::int32_t count, const EntityId* bodies, EntityId compound,
                              const AddBodyToCompoundOptions* options) override {
    return Call(&KernelTopologyInterface::bodyAddToCompound, count, bodies, compound, In(options));
  }

  ErrorCode GetBodyChildren(EntityId compound, const BodyGetChildrenOptions* options,
                            std::int32_t* count, EntityId** children) override {
    return Call(&KernelTopologyInterface::bodyGetChildren, compound, In(options), count, children);
  }

  ErrorCode BodyRemoveFromParents(std::int32_t count, const EntityId* bodies,
                                  const BodyRemoveFromParentsOptions* options) override {
    return Call(&KernelTopologyInterface::bodyRemoveFromParents, count, bodies, In(options));
  }

  ErrorCode TopologyRemoveBodyComponent(EntityId topology, EntityId* newBody) override {
    return Call(&KernelTopologyInterface::topoRemoveBodyComponent, topology, newBody);
  }
};

}  // namespace

std::unique_ptr<ApiComponent> MakeApiComponent(const KernelServices* session) {
  return std::make_unique<ApiComponentImpl>(session);
}

}  // namespace vxapi
