#include "vxapi/persistent.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"
#include "impl/persistent_mappings.h"

namespace vxapi {
namespace {

class ApiPersistentImpl final : public frame::Implementation<ApiPersistent> {
 public:
  using Implementation::Implementation;

  ErrorCode LoadModel(const char* name, const LoadModelOptions* options, std::int32_t* count,
                      EntityId** models) override {
    return Call(&KernelSessionInterface::loadModel, name, In(options), count, models, nullptr);
  }

  ErrorCode SaveModel(std::int32_t count, const EntityId* models, const char* name,
                      const SaveModelOptions* options) override {
    return Call(&KernelSessionInterface::saveModel, count, models, name, In(options));
  }

  ErrorCode LoadPartition(const char* name, const LoadPartitionOptions* options,
                          EntityId* partition) override {
    return Call(&KernelSessionInterface::loadPartition, name, In(options), partition);
  }

  ErrorCode SavePartition(EntityId partition, const char* name,
                          const SavePartitionOptions* options) override {
    return Call(&KernelSessionInterface::savePartition, partition, name, In(options));
  }

  ErrorCode Load(const char* name, const LoadOptions* options) override {
    return Call(&KernelSessionInterface::load, name, In(options), nullptr);
  }

  ErrorCode Save(const char* name, const SaveOptions* options) override {
    return Call(&KernelSessionInterface::save, name, In(options));
  }

  ErrorCode LoadSessionContext(const char* name) override {
    return Call(&KernelSessionInterface::loadSessionContext, name);
  }

  ErrorCode LoadVersion(const char* name, FileKind kind, LoadVersionResult* version) override {
    return Call(&KernelSessionInterface::loadVersion, name, In(kind), Out(version));
  }

  ErrorCode SaveSessionContext(const char* name) override {
    return Call(&KernelSessionInterface::saveSessionContext, name);
  }

  ErrorCode UnsupportedOperation1() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation2() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation3() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation4() override { return kNotImplemented; }
  ErrorCode UnsupportedOperation5() override { return kNotImplemented; }
};

}  // namespace

std::unique_ptr<ApiPersistent> MakeApiPersistent(const KernelServices* session) {
  return std::make_unique<ApiPersistentImpl>(session);
}

}  // namespace vxapi
