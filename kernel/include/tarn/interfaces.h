// What vxapi expects of TarnKernel: two exported functions and the interfaces behind them.
//
// Each interface's operations are listed once, in a .def file, as TARN_OPERATION(name, parameters).
// All return a status. A count of -1 stands for one element. Every array that the kernel hands out
// is one that `freeMemory` releases. A record that arrives by a non-const pointer is the library's
// own copy, and a null result pointer means that the result is not wanted.
#pragma once

#include <cstdint>

#include "tarn/advanced_geometry_types.h"
#include "tarn/analysis_types.h"
#include "tarn/attribute_types.h"
#include "tarn/basic_types.h"
#include "tarn/blend_types.h"
#include "tarn/body_types.h"
#include "tarn/boolean_types.h"
#include "tarn/box_types.h"
#include "tarn/bspline_types.h"
#include "tarn/callback_types.h"
#include "tarn/check_types.h"
#include "tarn/component_types.h"
#include "tarn/curve_types.h"
#include "tarn/debug_types.h"
#include "tarn/defect_fix_types.h"
#include "tarn/defect_types.h"
#include "tarn/engine_types.h"
#include "tarn/entity_types.h"
#include "tarn/error_types.h"
#include "tarn/facet_types.h"
#include "tarn/fitting_types.h"
#include "tarn/geometry_types.h"
#include "tarn/graphic_output_types.h"
#include "tarn/imprint_types.h"
#include "tarn/intersection_types.h"
#include "tarn/neutral_sheet_types.h"
#include "tarn/offset_types.h"
#include "tarn/operation_types.h"
#include "tarn/parameter_types.h"
#include "tarn/partition_types.h"
#include "tarn/persistence_types.h"
#include "tarn/plain_types.h"
#include "tarn/primitive_types.h"
#include "tarn/range_types.h"
#include "tarn/render_types.h"
#include "tarn/repair_types.h"
#include "tarn/report_types.h"
#include "tarn/result_types.h"
#include "tarn/session_types.h"
#include "tarn/surface_types.h"
#include "tarn/sweep_types.h"
#include "tarn/system_types.h"
#include "tarn/topology_types.h"
#include "tarn/transform_types.h"
#include "tarn/visualization_types.h"

#define TARN_OPERATION(name, ...) virtual tarn::Status name(__VA_ARGS__) = 0;

class KernelOperationInterface {
 public:
  virtual ~KernelOperationInterface() = default;
#include "tarn/operation.def"
};

class KernelAttributeInterface {
 public:
  virtual ~KernelAttributeInterface() = default;
#include "tarn/attribute.def"
};

class KernelComponentInterface {
 public:
  virtual ~KernelComponentInterface() = default;
#include "tarn/component.def"
};

class KernelEntityInterface {
 public:
  virtual ~KernelEntityInterface() = default;
#include "tarn/entity.def"
};

class KernelEulerInterface {
 public:
  virtual ~KernelEulerInterface() = default;
#include "tarn/euler.def"
};

class KernelGeometryInterface {
 public:
  virtual ~KernelGeometryInterface() = default;
#include "tarn/geometry.def"
};

class KernelPrimitiveInterface {
 public:
  virtual ~KernelPrimitiveInterface() = default;
#include "tarn/primitive.def"
};

class KernelTopologyInterface {
 public:
  virtual ~KernelTopologyInterface() = default;
#include "tarn/topology.def"
};

class KernelGraphicsInterface {
 public:
  virtual ~KernelGraphicsInterface() = default;
#include "tarn/graphics.def"
};

class KernelMemoryInterface {
 public:
  virtual ~KernelMemoryInterface() = default;
  virtual tarn::Status allocMemory(std::uint64_t size, void** block) = 0;
  virtual tarn::Status freeMemory(void* block) = 0;
#include "tarn/memory.def"
};

/// The interfaces that a session hands out live as long as it does.
class KernelSessionInterface {
 public:
  virtual ~KernelSessionInterface() = default;
  virtual KernelOperationInterface* getOperationInterface() = 0;
  virtual KernelAttributeInterface* getAttributeInterface() = 0;
  virtual KernelComponentInterface* getComponentInterface() = 0;
  virtual KernelEntityInterface* getEntityInterface() = 0;
  virtual KernelEulerInterface* getEulerInterface() = 0;
  virtual KernelGeometryInterface* getGeometryInterface() = 0;
  virtual KernelPrimitiveInterface* getPrimitiveInterface() = 0;
  virtual KernelTopologyInterface* getTopologyInterface() = 0;
  virtual KernelGraphicsInterface* getGraphicsInterface() = 0;
#include "tarn/session.def"
};

#undef TARN_OPERATION

class KernelEngineInterface {
 public:
  virtual ~KernelEngineInterface() = default;
  /// Null if no session could be made.
  virtual KernelSessionInterface* createSession(tarn::KernelSessionStartRecord* record) = 0;
  virtual tarn::Status deleteSession(tarn::SessionId session) = 0;
  virtual tarn::Status getSessionIds(tarn::SessionIdList* ids) = 0;
  virtual KernelMemoryInterface* getMemoryInterface() = 0;
};

extern "C" {

/// The engine lives until `stopEngine`.
[[gnu::visibility("default")]] tarn::Status startEngine(tarn::KernelEngineStartRecord* record,
                                                        KernelEngineInterface** engine);
[[gnu::visibility("default")]] tarn::Status stopEngine();
}
