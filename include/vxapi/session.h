#pragma once

#include "vxapi/basic_types.h"
#include "vxapi/callback_types.h"
#include "vxapi/export.h"
#include "vxapi/graphic_output_types.h"

namespace vxapi {

class ApiAdvancedGeometry;
class ApiAnalysis;
class ApiAttribute;
class ApiComponent;
class ApiDebug;
class ApiEngine;
class ApiEntity;
class ApiEuler;
class ApiFacet;
class ApiGeometry;
class ApiOperation;
class ApiPartition;
class ApiPersistent;
class ApiPrimitive;
class ApiRepair;
class ApiSystem;
class ApiTopology;
class ApiVisualization;

/// One kernel session: its settings, marks, threads and callbacks, and the way to every other
/// interface.
///
/// Each `GetApi...` gives the same object on every call. It belongs to the session and lives as
/// long as that does.
class VXAPI_EXPORT ApiSession {
 public:
  ApiSession();
  ApiSession(const ApiSession&);
  ApiSession& operator=(const ApiSession&);
  virtual ~ApiSession();

  /// The session's topology interface.
  virtual ErrorCode GetApiTopology(ApiTopology** api) = 0;

  /// The session's analysis interface.
  virtual ErrorCode GetApiAnalysis(ApiAnalysis** api) = 0;

  /// The session's attribute interface.
  virtual ErrorCode GetApiAttribute(ApiAttribute** api) = 0;

  /// The session's primitive interface.
  virtual ErrorCode GetApiPrimitive(ApiPrimitive** api) = 0;

  /// The session's repair interface.
  virtual ErrorCode GetApiRepair(ApiRepair** api) = 0;

  /// The session's partition interface.
  virtual ErrorCode GetApiPartition(ApiPartition** api) = 0;

  /// The session's geometry interface.
  virtual ErrorCode GetApiGeometry(ApiGeometry** api) = 0;

  /// The session's advanced geometry interface.
  virtual ErrorCode GetApiAdvancedGeometry(ApiAdvancedGeometry** api) = 0;

  /// The session's euler interface.
  virtual ErrorCode GetApiEuler(ApiEuler** api) = 0;

  /// The session's operation interface.
  virtual ErrorCode GetApiOperation(ApiOperation** api) = 0;

  /// The session's entity interface.
  virtual ErrorCode GetApiEntity(ApiEntity** api) = 0;

  /// The session's component interface.
  virtual ErrorCode GetApiComponent(ApiComponent** api) = 0;

  /// The session's persistent interface.
  virtual ErrorCode GetApiPersistent(ApiPersistent** api) = 0;

  /// The session's visualization interface.
  virtual ErrorCode GetApiVisualization(ApiVisualization** api) = 0;

  /// The session's debug interface.
  virtual ErrorCode GetApiDebug(ApiDebug** api) = 0;

  /// The session's system interface.
  virtual ErrorCode GetApiSystem(ApiSystem** api) = 0;

  /// The session's facet interface.
  virtual ErrorCode GetApiFacet(ApiFacet** api) = 0;

  /// An engine of the session's own over the same kernel engine. Sessions made through it live as
  /// long as this one.
  virtual ErrorCode GetApiEngine(ApiEngine** api) = 0;
};

}  // namespace vxapi
