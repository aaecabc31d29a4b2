// The answer of a window or a step that finishes later, and the component that waits for one.
#pragma once

#include <string>

#include "framework/core/event_data.h"
#include "platform/scene/component.h"

namespace NN {

// Each property is read without an argument and set with one.
class ResponseResultData : public Object {
public:
    explicit ResponseResultData(bool isSuccess = true) : m_IsSuccess(isSuccess) {}
    virtual void CopyFrom(const ResponseResultData& target);

    const std::string& resultCode() const { return m_ResultCode; }
    void resultCode(std::string value) { m_ResultCode = std::move(value); }
    int resultCodeNum() const { return m_ResultCodeNum; }
    void resultCodeNum(int value) { m_ResultCodeNum = value; }
    bool isSuccess() const { return m_IsSuccess; }
    void isSuccess(bool value) { m_IsSuccess = value; }

private:
    std::string m_ResultCode;
    int m_ResultCodeNum = 0;
    bool m_IsSuccess;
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
    explicit EventResponseData(Ref<EventData> eventData = nullptr) : m_EventData(std::move(eventData)) {}

    const Ref<EventData>& eventData() const { return m_EventData; }
    template <class TEventData>
    Ref<TEventData> GetEvent() const {
        return m_EventData.As<TEventData>();
    }

private:
    Ref<EventData> m_EventData;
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
    bool isSuccess() const { return m_ResultData && m_ResultData->isSuccess(); }
    const std::string& resultCode() const { return m_ResultData->resultCode(); }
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
//     OpenWindow(receiver->responseHandle());
//     co_await receiver->WaitForResponse();
class ResponseAsyncReciver : public Component {
public:
    // On a new child node, which Free destroys.
    static Handle<ResponseAsyncReciver> Get(const Handle<Node>& parent);
    static Handle<ResponseAsyncReciver> MakeComponent(const Handle<Node>& target);

    // What the answering side is to call.
    const ResponseHandle::Handle& responseHandle() const { return m_ResponseHandle; }
    void OnResponseHandle(Ref<ResponseResult> result) { m_Result = std::move(result); }
    // Takes at least one frame, and never gives up.
    Routine WaitForResponse();

    const Ref<ResponseResult>& result() const { return m_Result; }
    bool isSuccess() const { return m_Result && m_Result->isSuccess(); }
    template <class T>
    Ref<T> GetResultData() const {
        return m_Result ? m_Result->GetResultData<T>() : nullptr;
    }

    void Reset() { m_Result = nullptr; }
    void Free() { GetNode()->Destroy(); }

private:
    ResponseHandle::Handle m_ResponseHandle{this, &ResponseAsyncReciver::OnResponseHandle};
    Ref<ResponseResult> m_Result;
};

}  // namespace NN
