/*
 * Holds the process's one Session, made on first use; a fallback service is not stored in it.
 */
#include "app/session/session.h"

Session& CurrentSession()
{
    static Session s;
    return s;
}

QuorinServicePtr SessionService()
{
    if (CurrentSession().service)
        return CurrentSession().service;
    return CoQuorinService::Create(defaultRemoteConnection());
}
