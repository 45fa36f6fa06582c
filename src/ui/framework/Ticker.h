#pragma once
// The periodic update of drags and animated previews. One timer serves every
// subscriber and runs only while at least one is subscribed: an editor in
// which nothing moves wakes up for nothing.
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

namespace ui {

class cTicker : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 16;  // 60 updates a second

    static cTicker& Instance();
    bool Running() const { return m_Timer.isActive(); }
    int Subscribers() const { return static_cast<int>(m_Subscribers.size()); }

private:
    friend class cTickSubscription;
    explicit cTicker(QObject* parent);
    static cTicker* Existing();
    int Add(std::function<void()> onTick);
    void Remove(int id);
    void Tick();

    QTimer m_Timer;
    std::map<int, std::function<void()>> m_Subscribers;
    int m_NextId = 0;
};

// A subscriber: from Start until Stop or its end, `onTick` runs on every tick.
class cTickSubscription {
public:
    cTickSubscription() = default;
    ~cTickSubscription() { Stop(); }
    cTickSubscription(const cTickSubscription&) = delete;
    cTickSubscription& operator=(const cTickSubscription&) = delete;

    void Start(std::function<void()> onTick);
    void Stop();
    bool Active() const { return m_Id >= 0; }

private:
    int m_Id = -1;
};

}  // namespace ui
