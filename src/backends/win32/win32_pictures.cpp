#include "backends/win32/win32_pictures.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "backends/win32/win32_text.h"
#include "platform/bmp.h"

namespace win32 {

namespace {

// No skin picture comes near this; a larger file is no bitmap of a sane size.
constexpr std::streamsize kBitmapFileLimit = 256 << 20;

// Releases a COM interface at the end of its scope.
template <class T>
class Com {
public:
    Com() = default;
    ~Com() {
        if (p_) p_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    T* operator->() const { return p_; }
    T** out() { return &p_; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};

bool tooLarge(UINT w, UINT h) {
    return w == 0 || h == 0 || w > static_cast<UINT>(platform::kMaxPictureSide) ||
           h > static_cast<UINT>(platform::kMaxPictureSide);
}

std::optional<std::string> bitmapBytes(const std::string& path) {
    std::ifstream in(std::filesystem::path(wide(path)), std::ios::binary);
    char magic[2] = {};
    if (!in.read(magic, 2) || magic[0] != 'B' || magic[1] != 'M') return std::nullopt;
    in.seekg(0, std::ios::end);
    if (in.tellg() > kBitmapFileLimit) return std::string();
    in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

Win32Pictures::~Win32Pictures() {
    if (factory_) factory_->Release();
    if (comStarted_) CoUninitialize();
}

IWICImagingFactory* Win32Pictures::factory() {
    if (factory_) return factory_;
    if (!comStarted_) comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory_));
    return factory_;
}

std::shared_ptr<const forms::Image> Win32Pictures::load(const std::string& path) {
    // Every bitmap, whatever the system would make of it, decodes as on the other systems.
    if (const auto bytes = bitmapBytes(path)) {
        auto image = platform::decodeBmp(*bytes);
        return image ? std::make_shared<const forms::Image>(std::move(*image)) : nullptr;
    }
    IWICImagingFactory* wic = factory();
    if (!wic) return nullptr;
    Com<IWICBitmapDecoder> decoder;
    if (FAILED(wic->CreateDecoderFromFilename(wide(path).c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                              decoder.out())))
        return nullptr;
    GUID container{};
    if (FAILED(decoder->GetContainerFormat(&container))) return nullptr;
    const bool gif = IsEqualGUID(container, GUID_ContainerFormatGif);
    if (!gif && !IsEqualGUID(container, GUID_ContainerFormatPng) && !IsEqualGUID(container, GUID_ContainerFormatJpeg))
        return nullptr;
    Com<IWICBitmapFrameDecode> frame;
    UINT w = 0, h = 0;
    // The header's size is checked before anything is decoded.
    if (FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(&w, &h)) || tooLarge(w, h)) return nullptr;
    Com<IWICFormatConverter> converter;
    if (FAILED(wic->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return nullptr;
    auto image = std::make_shared<forms::Image>(static_cast<int32_t>(w), static_cast<int32_t>(h));
    if (FAILED(converter->CopyPixels(nullptr, w * 4, w * h * 4, reinterpret_cast<BYTE*>(image->data()))))
        return nullptr;
    // The program's pictures are opaque: a transparent pixel shows its colour, except in a
    // GIF, whose transparent entry holds no colour of the picture's and shows black.
    for (uint32_t* p = image->data(), *end = p + static_cast<size_t>(w) * h; p != end; ++p)
        *p = gif && (*p >> 24) == 0 ? 0xFF000000u : (*p | 0xFF000000u);
    return image;
}

std::optional<std::string> Win32Pictures::encodePng(const forms::Image& image) {
    IWICImagingFactory* wic = factory();
    const UINT w = static_cast<UINT>(image.width()), h = static_cast<UINT>(image.height());
    if (!wic || w == 0 || h == 0) return std::nullopt;
    Com<IStream> stream;
    Com<IWICBitmapEncoder> encoder;
    Com<IWICBitmapFrameEncode> frame;
    Com<IPropertyBag2> options;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out())) ||
        FAILED(wic->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
        FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.out(), options.out())) || FAILED(frame->Initialize(options.get())) ||
        FAILED(frame->SetSize(w, h)))
        return std::nullopt;
    // Opaque pictures need no alpha; an encoder that answers another format is not used.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(frame->SetPixelFormat(&format)) || !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) return std::nullopt;
    const UINT stride = w * 3;
    std::vector<BYTE> rows(static_cast<size_t>(stride) * h);
    BYTE* to = rows.data();
    for (int32_t y = 0; y < image.height(); ++y)
        for (const uint32_t* p = image.row(y), *end = p + w; p != end; ++p) {
            *to++ = static_cast<BYTE>(*p);
            *to++ = static_cast<BYTE>(*p >> 8);
            *to++ = static_cast<BYTE>(*p >> 16);
        }
    if (FAILED(frame->WritePixels(h, stride, static_cast<UINT>(rows.size()), rows.data())) || FAILED(frame->Commit()) ||
        FAILED(encoder->Commit()))
        return std::nullopt;
    ULARGE_INTEGER size{};
    if (FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_END, &size)) || size.QuadPart > ULONG_MAX ||
        FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr)))
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    ULONG read = 0;
    if (FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
        return std::nullopt;
    return bytes;
}

}  // namespace win32
