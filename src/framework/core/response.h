// The answer of a window or a step that finishes later, and the component that waits for one.
#pragma once

#include <string>

#include "framework/core/event_data.h"
#include "platform/scene/component.h"

namespace NN {

class ResponseResultData : public Object {
public:
    explicit ResponseResultData(bool isSuccess = true) : isSuccess(isSuccess) {}
    virtual void CopyFrom(const ResponseResultData& target);

    std::string resultCode;
    int resultCodeNum = 0;
    bool isSuccess;
};

class ResponseObjectResultData : public ResponseResultData {
public:
    explicit ResponseObjectResultData(Value object = {}) : m_Object(std::move(object)) {}

    void SetObject(Value object) { m_Object = std::move(object); }
    // The empty T when nothing is held; throws when something else is.
    template <class T>
    T GetObject() const {
        return m_Object.IsAbsent() ? T() : m_Object.Get<T>();
    }

private:
    Value m_Object;
};

class EventResponseData : public ResponseResultData {
public:
    template <class TEventData>
    Ref<TEventData> GetEvent() const {
        return eventData.As<TEventData>();
    }

    Ref<EventData> eventData;
};

// Without data there is no answer yet.
class ResponseResult : public Object {
public:
    explicit ResponseResult(Ref<ResponseResultData> resultData = nullptr) : m_ResultData(std::move(resultData)) {}

    void InitSuccess(Ref<ResponseResultData> resultData = nullptr) { Init(std::move(resultData), true); }
    void InitSuccess(const std::string& resultCode);
    void InitFail(Ref<ResponseResultData> resultData = nullptr) { Init(std::move(resultData), false); }
    void InitFail(const std::string& resultCode);
    // Both share the data.
    void InitFrom(const Ref<ResponseResult>& other) { m_ResultData = other->m_ResultData; }
    void InitFrom(Ref<ResponseResultData> resultData) { m_ResultData = std::move(resultData); }
    void Reset() { m_ResultData = nullptr; }

    bool IsSignedResult() const { return static_cast<bool>(m_ResultData); }
    bool IsSuccess() const { return m_ResultData && m_ResultData->isSuccess; }
    const std::string& ResultCode() const { return m_ResultData->resultCode; }
    template <class T>
    Ref<T> GetResultData() const {
        return m_ResultData.As<T>();
    }

private:
    void Init(Ref<ResponseResultData> resultData, bool isSuccess);

    Ref<ResponseResultData> m_ResultData;
};

struct ResponseHandle {
    using Handle = Action<Ref<ResponseResult>>;
};

struct EventResponse {
    // A successful answer that carries the payload.
    static Ref<ResponseResult> Get(Ref<EventData> eventData);
};

//     const auto receiver = ResponseAsyncReciver::Get(GetNode());
//     OpenWindow(receiver->GetResponseHandle());
//     co_await receiver->WaitForResponse();
class ResponseAsyncReciver : public Component {
public:
    // On a new child node, which Free destroys.
    static Handle<ResponseAsyncReciver> Get(const Handle<Node>& parent);
    static Handle<ResponseAsyncReciver> MakeComponent(const Handle<Node>& target);

    // What the answering side is to call.
    ResponseHandle::Handle GetResponseHandle() { return {this, &ResponseAsyncReciver::OnResponseHandle}; }
    void OnResponseHandle(Ref<ResponseResult> result) { m_Result = std::move(result); }
    // Takes at least one frame, and never gives up.
    Routine WaitForResponse();

    const Ref<ResponseResult>& Result() const { return m_Result; }
    bool IsSuccess() const { return m_Result && m_Result->IsSuccess(); }
    template <class T>
    Ref<T> GetResultData() const {
        return m_Result ? m_Result->GetResultData<T>() : nullptr;
    }

    void Reset() { m_Result = nullptr; }
    void Free() { GetNode()->Destroy(); }

private:
    Ref<ResponseResult> m_Result;
};

}  // namespace NN
