#pragma once

#include <cstdint>

#include "vxapi/basic_types.h"
#include "vxapi/export.h"
#include "vxapi/visualization_types.h"

namespace vxapi {

/// Renders geometry and topology, and picks from bodies.
///
/// Rendered output arrives through the graphic-output callbacks. Naming callbacks in a rendering
/// call replaces the legacy graphic-output callbacks of every session, and not just for that call:
/// keep the object alive until others are named or registered.
class VXAPI_EXPORT ApiVisualization {
 public:
  ApiVisualization();
  ApiVisualization(const ApiVisualization&);
  ApiVisualization& operator=(const ApiVisualization&);
  virtual ~ApiVisualization();

  /// The topologies that a ray hits in bodies, each placed by its transform. `ray` is required and
  /// `result` may be null. Release it with `FreeBodyPickTopologiesResult`.
  virtual ErrorCode BodyPickTopologies(std::int32_t count, const EntityId* bodies,
                                       const EntityId* transforms, const PickRay* ray,
                                       const BodyPickOptions* options, BodyPickResult* result) = 0;

  /// Draws geometries, each placed by its transform.
  virtual ErrorCode RenderGeometry(std::int32_t count, const EntityId* geometries,
                                   const EntityId* transforms,
                                   const RenderGeometryOptions* options) = 0;

  /// Draws topologies, each placed by its transform, as facets. Callbacks named in `options` stay
  /// bound after the call.
  virtual ErrorCode RenderTopologyFacet(std::int32_t count, const EntityId* topologies,
                                        const EntityId* transforms, EntityId viewTransform,
                                        const RenderTopologyFacetOptions* options) = 0;

  /// Draws topologies, each placed by its transform, as lines. Callbacks named in `options` stay
  /// bound after the call.
  virtual ErrorCode RenderTopologyLine(std::int32_t count, const EntityId* topologies,
                                       const EntityId* transforms, EntityId viewTransform,
                                       const RenderTopologyLineOptions* options) = 0;

  /// Reserved: each returns `kNotImplemented`.
  virtual ErrorCode UnsupportedOperation1() = 0;
  virtual ErrorCode UnsupportedOperation2() = 0;
  virtual ErrorCode UnsupportedOperation3() = 0;
};

}  // namespace vxapi
