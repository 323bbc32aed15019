#include "vxapi/analysis.h"

#include <cstdint>
#include <memory>

#include "frame/call.h"
#include "impl/factories.h"

namespace vxapi {
namespace {

class ApiAnalysisImpl final : public frame::Implementation<ApiAnalysis> {
 public:
  using Implementation::Implementation;
};

}  // namespace

std::unique_ptr<ApiAnalysis> MakeApiAnalysis(const KernelServices* session) {
  return std::make_unique<ApiAnalysisImpl>(session);
}

}  // namespace vxapi
