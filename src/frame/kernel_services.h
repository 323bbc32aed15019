#pragma once

#include <tuple>

#include "tarn/interfaces.h"

namespace vxapi {

/// What operations, converters and adapters need of a session: its kernel interfaces, none of them
/// owned. It is the base of `ApiSessionImpl`, and a copy of it may outlive that object.
class KernelServices {
 public:
  constexpr KernelServices() = default;

  /// Asks for each interface once; a braced list is evaluated from left to right.
  KernelServices(KernelSessionInterface* session, KernelEngineInterface* engine)
      : interfaces_{session->getOperationInterface(), session->getAttributeInterface(),
                    session->getComponentInterface(), session->getEntityInterface(),
                    session->getEulerInterface(),     session->getGeometryInterface(),
                    session->getPrimitiveInterface(), session,
                    engine->getMemoryInterface(),     session->getTopologyInterface(),
                    session->getGraphicsInterface(),  engine} {}

  template <class Interface>
  Interface* Kernel() const {
    return std::get<Interface*>(interfaces_);
  }

  KernelMemoryInterface* Memory() const { return Kernel<KernelMemoryInterface>(); }

 private:
  std::tuple<KernelOperationInterface*, KernelAttributeInterface*, KernelComponentInterface*,
             KernelEntityInterface*, KernelEulerInterface*, KernelGeometryInterface*,
             KernelPrimitiveInterface*, KernelSessionInterface*, KernelMemoryInterface*,
             KernelTopologyInterface*, KernelGraphicsInterface*, KernelEngineInterface*>
      interfaces_;
};

}  // namespace vxapi
