// Each implementation class is known to its own source file alone; the session gets it from here.
#pragma once

#include <memory>

#include "vxapi/session.h"

namespace vxapi {

class KernelServices;

std::unique_ptr<ApiAdvancedGeometry> MakeApiAdvancedGeometry(const KernelServices* session);
std::unique_ptr<ApiAnalysis> MakeApiAnalysis(const KernelServices* session);
std::unique_ptr<ApiAttribute> MakeApiAttribute(const KernelServices* session);
std::unique_ptr<ApiComponent> MakeApiComponent(const KernelServices* session);
std::unique_ptr<ApiDebug> MakeApiDebug(const KernelServices* session);
std::unique_ptr<ApiEntity> MakeApiEntity(const KernelServices* session);
std::unique_ptr<ApiEuler> MakeApiEuler(const KernelServices* session);
std::unique_ptr<ApiFacet> MakeApiFacet(const KernelServices* session);
std::unique_ptr<ApiGeometry> MakeApiGeometry(const KernelServices* session);
std::unique_ptr<ApiOperation> MakeApiOperation(const KernelServices* session);
std::unique_ptr<ApiPartition> MakeApiPartition(const KernelServices* session);
std::unique_ptr<ApiPersistent> MakeApiPersistent(const KernelServices* session);
std::unique_ptr<ApiPrimitive> MakeApiPrimitive(const KernelServices* session);
std::unique_ptr<ApiRepair> MakeApiRepair(const KernelServices* session);
std::unique_ptr<ApiSystem> MakeApiSystem(const KernelServices* session);
std::unique_ptr<ApiTopology> MakeApiTopology(const KernelServices* session);
std::unique_ptr<ApiVisualization> MakeApiVisualization(const KernelServices* session);

}  // namespace vxapi
