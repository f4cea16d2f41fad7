#pragma once
// The steps of the module's static registrations (entry/staticregistrations.cpp
// runs them in their order when the module is loaded and undoes them in the
// reverse order). Each lives beside the object it makes.
namespace vlt::doc::statics {

// The element framework's built-in value types.
void registerValueTypes();
void forgetValueTypes();

// The creators of the general and connected-elements plug-ins (taken out
// again when the module goes).
void registerGeneralPlugin();
void unregisterGeneralPlugin();
void registerConnectedElementsPlugin();
void unregisterConnectedElementsPlugin();

// The creator of in-drawing stores for store type 0; undone: the module's
// stores leave the store manager.
void registerNodAdbCreator();
void forgetNodAdbStores();

void makeKeyValueSerialization();
void destroyKeyValueSerialization();

// The generic loads' text attachment callback: empty when the module is
// loaded, released when it goes.
void keepLoadAttachmentCallback();
void releaseLoadAttachmentCallback();

// The process-wide table of named logs.
void makeLogs();
void destroyLogs();

// The per-document counters of the object logger.
void makeObjectLogger();
void destroyObjectLogger();

// The 15 rows of the synchronisation table.
void fillSyncTable();
void clearSyncTable();

void makeSystemManager();
void destroySystemManager();

// The module's application object.
void makeApplication();
void destroyApplication();

}  // namespace vlt::doc::statics
