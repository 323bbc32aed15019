#pragma once

#include <memory>

#include "standin/model.h"
#include "tarn/interfaces.h"

namespace tarn::standin {

/// Answers the queries that lead from one piece of a block's topology to another.
std::unique_ptr<KernelTopologyInterface> MakeTopology(const Model& model);

}  // namespace tarn::standin
