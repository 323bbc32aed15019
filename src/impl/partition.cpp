#include "vxapi/partition.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiPartitionImpl final : public frame::Implementation<ApiPartition> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiPartition> MakeApiPartition(const KernelServices* session) {
  return std::make_unique<ApiPartitionImpl>(session);
}

}  // namespace vxapi
