/*
 * Runs the callbacks of its subscribers from one shared timer. Start registers a callback and
 * keeps its id, Stop hands the id back; the first entry starts the timer and removing the last
 * stops it.
 */
#include "ui/framework/Ticker.h"

#include <QCoreApplication>
#include <QPointer>
#include <vector>

namespace ui {
namespace {

// Owned by the application object, so the timer never outlives the event loop.
QPointer<cTicker> g_pTicker;

}  // namespace

cTicker::cTicker(QObject* parent) : QObject(parent) {
    m_Timer.setInterval(kIntervalMs);
    m_Timer.setTimerType(Qt::PreciseTimer);
    connect(&m_Timer, &QTimer::timeout, this, &cTicker::Tick);
}

cTicker& cTicker::Instance() {
    if (!g_pTicker) g_pTicker = new cTicker(QCoreApplication::instance());
    return *g_pTicker;
}

cTicker* cTicker::Existing() { return g_pTicker; }

int cTicker::Add(std::function<void()> onTick) {
    // Ids are not reused, so an id held by Tick cannot hit a newer subscriber.
    const int id = m_NextId++;
    m_Subscribers.emplace(id, std::move(onTick));
    if (!m_Timer.isActive()) m_Timer.start();
    return id;
}

void cTicker::Remove(int id) {
    m_Subscribers.erase(id);
    if (m_Subscribers.empty()) m_Timer.stop();
}

void cTicker::Tick() {
    // A subscriber may stop itself or others while it runs.
    std::vector<int> ids;
    for (const auto& entry : m_Subscribers) ids.push_back(entry.first);
    for (int id : ids) {
        const auto found = m_Subscribers.find(id);
        if (found == m_Subscribers.end()) continue;
        // The copy keeps the function alive if the callback removes its own entry.
        const std::function<void()> onTick = found->second;
        onTick();
    }
}

void cTickSubscription::Start(std::function<void()> onTick) {
    Stop();
    m_Id = cTicker::Instance().Add(std::move(onTick));
}

void cTickSubscription::Stop() {
    if (m_Id < 0) return;
    // The application object may already have deleted the ticker; Instance would create a new one
    // here.
    if (cTicker* ticker = cTicker::Existing()) ticker->Remove(m_Id);
    m_Id = -1;
}

}  // namespace ui
