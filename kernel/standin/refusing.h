// For each kernel interface, a base whose every operation fails with `kNotSupported`.
#pragma once

#include "standin/errors.h"
#include "tarn/interfaces.h"

namespace tarn::standin {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define TARN_OPERATION(name, ...)     \
  Status name(__VA_ARGS__) override { \
    return Fail(kNotSupported);       \
  }

struct RefusingOperation : KernelOperationInterface {
#include "tarn/operation.def"
};

struct RefusingAttribute : KernelAttributeInterface {
#include "tarn/attribute.def"
};

struct RefusingComponent : KernelComponentInterface {
#include "tarn/component.def"
};

struct RefusingEntity : KernelEntityInterface {
#include "tarn/entity.def"
};

struct RefusingEuler : KernelEulerInterface {
#include "tarn/euler.def"
};

struct RefusingGeometry : KernelGeometryInterface {
#include "tarn/geometry.def"
};

struct RefusingPrimitive : KernelPrimitiveInterface {
#include "tarn/primitive.def"
};

struct RefusingTopology : KernelTopologyInterface {
#include "tarn/topology.def"
};

struct RefusingGraphics : KernelGraphicsInterface {
#include "tarn/graphics.def"
};

struct RefusingMemory : KernelMemoryInterface {
#include "tarn/memory.def"
};

struct RefusingSession : KernelSessionInterface {
#include "tarn/session.def"
};

#undef TARN_OPERATION
#pragma GCC diagnostic pop

}  // namespace tarn::standin
