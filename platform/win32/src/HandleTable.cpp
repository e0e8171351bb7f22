#include "HandleTable.h"

#include <k7r_standin/Win32StandIn.h>

#include <mutex>
#include <set>

namespace {

struct Table {
    std::mutex mutex;
    std::set<k7r_win32::OpenFile*> files;
    std::set<k7r_win32::OpenSearch*> searches;
};

Table& table()
{
    static Table instance;
    return instance;
}

bool readsOrWrites(DWORD access, DWORD right)
{
    return (access & right) != 0;
}

// Windows rule: each side's access must be allowed by the other's share mode.
bool compatible(const k7r_win32::OpenFile& held, const k7r_win32::OpenFile& wanted)
{
    const auto allows = [](const k7r_win32::OpenFile& sharer, const k7r_win32::OpenFile& user) {
        return (!readsOrWrites(user.access, GENERIC_READ) || (sharer.shareMode & FILE_SHARE_READ))
            && (!readsOrWrites(user.access, GENERIC_WRITE) || (sharer.shareMode & FILE_SHARE_WRITE));
    };
    return allows(held, wanted) && allows(wanted, held);
}

template <typename Record>
Record* take(std::set<Record*>& records, HANDLE handle)
{
    const auto found = records.find(static_cast<Record*>(handle));
    if (found == records.end())
        return nullptr;
    Record* record = *found;
    records.erase(found);
    return record;
}

} // namespace

namespace k7r_win32 {

FileSlot reserveFileSlot(OpenFile* file)
{
    std::set<OpenFile*> pending;
    pending.insert(file);
    return pending.extract(file);
}

bool registerFile(FileSlot&& slot)
{
    const OpenFile* file = slot.value();
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    for (const OpenFile* held : t.files) {
        if (held->device == file->device && held->inode == file->inode && !compatible(*held, *file))
            return false;
    }
    t.files.insert(std::move(slot));
    return true;
}

OpenFile* findFile(HANDLE handle)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    const auto found = t.files.find(static_cast<OpenFile*>(handle));
    return found == t.files.end() ? nullptr : *found;
}

OpenFile* unregisterFile(HANDLE handle)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    return take(t.files, handle);
}

void registerSearch(OpenSearch* search)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    t.searches.insert(search);
}

OpenSearch* unregisterSearch(HANDLE handle)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    return take(t.searches, handle);
}

} // namespace k7r_win32

namespace k7r_standin {

std::size_t openHandleCount()
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    return t.files.size() + t.searches.size();
}

} // namespace k7r_standin
