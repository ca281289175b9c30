#include "Checks/CheckPool.h"

CheckPool::CheckPool()
{
    // One system check at most, and room for a verification beside it and one being dropped.
    m_pool.setMaxThreadCount(4);
}

CheckPool::~CheckPool()
{
    m_ending.requestStop();
    m_pool.waitForDone();
}
