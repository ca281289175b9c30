#pragma once

#include <QByteArray>
#include <QList>

// Finds processes by a mark in their environment, which a process keeps when it leaves its parent's
// tree and its process group. Only processes of this user can be read; this process is never listed.
namespace Processes {

// The processes whose environment holds `entry` ("NAME=value") exactly, as it was at their start.
QList<qint64> marked(const QByteArray& entry);

}  // namespace Processes
