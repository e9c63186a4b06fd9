#pragma once
// The world's lists of objects. The objects link themselves in and out of them (placing,
// detaching, creating and releasing); the world object manager walks them. Every list is
// intrusive: the links are fields of the objects.
#include <cstdint>

class CObject;
class CItem;
class CMobile;
class CMultiPart;

struct ObjectLists {
    // Placed in the world, oldest first (next / prev); a placed object joins at the tail.
    CObject* placedHead = nullptr;
    CObject* placedTail = nullptr;
    // Light sources (tile flag 0x800000), objects translucent in front of the player (0x20000),
    // multi components and animated objects (0x1000000); each new member becomes the head.
    CObject* lightHead = nullptr;
    CObject* lightTail = nullptr;
    CObject* translucentHead = nullptr;
    CObject* translucentTail = nullptr;
    CObject* componentHead = nullptr;
    CObject* componentTail = nullptr;
    CObject* animatedHead = nullptr;
    // Every object with a serial, from creation to release (older / newer).
    CItem* newestObject = nullptr;
    CItem* oldestObject = nullptr;
    // Every mobile, newest first; the multi placement preview's parts, newest first.
    CMobile* mobileHead = nullptr;
    CMultiPart* previewHead = nullptr;
};

extern ObjectLists g_ObjectLists;

// Links of an intrusive list in T: Next leads away from the head.
template <class T, T* T::*Next, T* T::*Prev>
struct ListLinks {
    static bool Contains(T* head, T* object) { return object->*Prev || head == object; }

    static void PushHead(T*& head, T*& tail, T* object) {
        object->*Prev = nullptr;
        object->*Next = head;
        if (head) head->*Prev = object;
        head = object;
        if (!tail) tail = object;
    }
    static void PushHead(T*& head, T* object) {
        T* tail = nullptr;
        PushHead(head, tail, object);
    }
    static void PushTail(T*& head, T*& tail, T* object) {
        object->*Next = nullptr;
        object->*Prev = tail;
        if (tail) tail->*Next = object;
        tail = object;
        if (!head) head = object;
    }
    // Links object in front of before (at the tail when before is null).
    static void InsertBefore(T*& head, T*& tail, T* before, T* object) {
        if (!before) return PushTail(head, tail, object);
        object->*Next = before;
        object->*Prev = before->*Prev;
        if (before->*Prev)
            before->*Prev->*Next = object;
        else
            head = object;
        before->*Prev = object;
    }
    // Unlinks an object only when it is in the list, so that a list never loses its head to an
    // object that was not in it.
    static void Remove(T*& head, T*& tail, T* object) {
        if (!Contains(head, object)) return;
        if (object->*Prev)
            object->*Prev->*Next = object->*Next;
        else
            head = object->*Next;
        if (object->*Next)
            object->*Next->*Prev = object->*Prev;
        else if (tail == object)
            tail = object->*Prev;
        object->*Next = nullptr;
        object->*Prev = nullptr;
    }
    static void Remove(T*& head, T* object) {
        T* tail = nullptr;
        Remove(head, tail, object);
    }
};
