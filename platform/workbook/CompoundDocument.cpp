#include "platform/workbook/CompoundDocument.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <memory>
#include <mutex>

namespace platform::workbook {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

void Silently(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// A damaged document makes libgsf log what it refused; the caller learns it from the answer.
void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, G_LOG_LEVEL_MASK, Silently, nullptr);
    });
}

// libgsf also logs some refusals without a domain of its own (a stream longer than its blocks);
// those are dropped while it reads, and only then.
class DefaultDomainSilenced {
public:
    DefaultDomainSilenced()
        : handler_(g_log_set_handler(nullptr, G_LOG_LEVEL_MASK, Silently, nullptr)) {}
    ~DefaultDomainSilenced() { g_log_remove_handler(nullptr, handler_); }
    DefaultDomainSilenced(const DefaultDomainSilenced&) = delete;
    DefaultDomainSilenced& operator=(const DefaultDomainSilenced&) = delete;

private:
    guint handler_;
};

}  // namespace

std::optional<std::string> WorkbookStream(std::string_view file) {
    InitialiseOnce();
    const DefaultDomainSilenced silenced;
    GObjectPtr<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(file.data()),
                                                    static_cast<gsf_off_t>(file.size()), FALSE));
    if (!input) return std::nullopt;
    GError* error = nullptr;
    GObjectPtr<GsfInfile> document(gsf_infile_msole_new(input.get(), &error));
    if (error != nullptr) g_error_free(error);
    if (!document) return std::nullopt;
    GObjectPtr<GsfInput> stream(gsf_infile_child_by_name(document.get(), "Workbook"));
    if (!stream) return std::nullopt;
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size <= 0 || static_cast<std::size_t>(size) > kMaxStreamSize) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (gsf_input_read(stream.get(), static_cast<std::size_t>(size),
                       reinterpret_cast<guint8*>(bytes.data())) == nullptr)
        return std::nullopt;
    return bytes;
}

}  // namespace platform::workbook
