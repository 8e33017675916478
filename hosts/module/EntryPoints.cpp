#include "hosts/module/QPRurevModule.h"
#include "platform/LibraryExport.h"

/// The host owns the result. The option fixes the latency at 0.1 s and gives each LFE channel a level of its own.
OV_LIBRARY_EXPORT DUZA::Module* createModule (DUZA::Host* host, bool option)
{
    return std::make_unique<QPRurevModule> (host, option).release();
}

OV_LIBRARY_EXPORT const char* getManufacturerName()
{
    return "orvane audio";
}

OV_LIBRARY_EXPORT const char* getModuleName()
{
    return "brontel ZPK";
}
