/*
 * Queues sprites as transformed quads and sends them to the device in as few calls as their order
 * allows. Draw works out four screen-space corners on the CPU and appends them to the batch;
 * drawBatch submits and empties it. That happens when the texture or the transform changes, when
 * the batch is full, and on Flush and End. Draw and Flush are accepted only between Begin and End.
 * Begin may save the device's state before setting its own, and End puts back what that Begin
 * saved.
 */
#include "sprite.h"

#include <array>
#include <cstdint>
#include <new>

namespace {

constexpr DWORD vertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr DWORD understoodFlags = D3DXSPRITE_ALPHABLEND | D3DXSPRITE_DONOTSAVESTATE |
                                  D3DXSPRITE_DONOTMODIFY_RENDERSTATE | D3DXSPRITE_DO_NOT_ADDREF_TEXTURE;
// Quads drawn by one call: four vertices each, numbered by 16-bit indices.
constexpr std::size_t quadsPerCall = 4096;

// The index list is the same for every batch, so it is built once, on first use, and a smaller
// batch uses just its front part. Quad 1 gets 4, 5, 6 and 6, 5, 7: two triangles that share the
// edge from top right to bottom left. This depends on the order in which Draw appends the corners.
const std::array<std::uint16_t, quadsPerCall * 6>& quadIndices() {
    static const auto indices = [] {
        std::array<std::uint16_t, quadsPerCall * 6> made{};
        for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
            const auto first = static_cast<std::uint16_t>(quad * 4);
            const std::array<std::uint16_t, 6> corners{first,
                                                       static_cast<std::uint16_t>(first + 1),
                                                       static_cast<std::uint16_t>(first + 2),
                                                       static_cast<std::uint16_t>(first + 2),
                                                       static_cast<std::uint16_t>(first + 1),
                                                       static_cast<std::uint16_t>(first + 3)};
            for (std::size_t i = 0; i < 6; ++i) made[quad * 6 + i] = corners[i];
        }
        return made;
    }();
    return indices;
}

D3DXMATRIX identity() {
    D3DXMATRIX matrix;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) matrix.m[row][column] = row == column ? 1.0f : 0.0f;
    return matrix;
}

}  // namespace

Sprite::Sprite(IDirect3DDevice9& device)
    : device(ComHeld<IDirect3DDevice9>::share(&device)), transform(identity()) {
    // Draw empties the batch when it reaches this size, so appending never has to reallocate.
    batch.reserve(quadsPerCall * 4);
}

Sprite::~Sprite() = default;

HRESULT Sprite::GetDevice(IDirect3DDevice9** out) {
    if (!out) return D3DERR_INVALIDCALL;
    // The caller receives a reference of its own and has to release it.
    device->AddRef();
    *out = device.get();
    return D3D_OK;
}

HRESULT Sprite::GetTransform(D3DXMATRIX* out) {
    if (!out) return D3DERR_INVALIDCALL;
    *out = transform;
    return D3D_OK;
}

HRESULT Sprite::SetTransform(const D3DXMATRIX* replacement) {
    if (!replacement) return D3DERR_INVALIDCALL;
    if (begun) drawBatch();
    // Draw works the transform into the corners as it queues them, so a new one affects later
    // sprites only. It also outlives End: the next Begin does not reset it.
    transform = *replacement;
    return D3D_OK;
}

HRESULT Sprite::Begin(DWORD flags) {
    if (begun) return D3DERR_INVALIDCALL;
    // Sorting, billboards and object space are not drawn by this batch; the game asks for none of them.
    if (flags & ~understoodFlags) return E_NOTIMPL;
    // The capture must come before setDrawingStates, or End would restore the batch's own states
    // instead of the caller's.
    if (!(flags & D3DXSPRITE_DONOTSAVESTATE)) {
        // Made once (it captures as it is made) and captured again at each later Begin.
        if (!savedState) {
            if (FAILED(device->CreateStateBlock(D3DSBT_ALL, savedState.put())))
                return D3DERR_OUTOFVIDEOMEMORY;
        } else if (FAILED(savedState->Capture())) {
            return D3DERR_INVALIDCALL;
        }
    }
    if (!(flags & D3DXSPRITE_DONOTMODIFY_RENDERSTATE)) setDrawingStates(flags & D3DXSPRITE_ALPHABLEND);
    // Remembered for End, which has to know whether this Begin captured anything.
    beginFlags = flags;
    // Set last, so that a Begin that failed leaves the sprite not begun and can be tried again.
    begun = true;
    return D3D_OK;
}

// The states a sprite batch draws with: the texture modulated by the vertex colour, blended by its alpha,
// no depth, lighting, fog or culling. Filtering is linear, as in a batch of scaled sprites; a caller that
// draws at 1 : 1 sets point filtering after Begin, and it holds until End.
void Sprite::setDrawingStates(bool alphaBlend) {
    IDirect3DDevice9& d = *device.get();
    d.SetRenderState(D3DRS_ALPHABLENDENABLE, alphaBlend ? TRUE : FALSE);
    d.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    d.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    d.SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    d.SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, FALSE);
    // With reference 0 and the GREATER test below, pixels whose final alpha is 0 are dropped and
    // not blended.
    d.SetRenderState(D3DRS_ALPHATESTENABLE, alphaBlend ? TRUE : FALSE);
    d.SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    d.SetRenderState(D3DRS_ALPHAREF, 0);
    d.SetRenderState(D3DRS_CLIPPING, TRUE);
    d.SetRenderState(D3DRS_CLIPPLANEENABLE, 0);
    // All four channels are written, whatever mask the caller had set.
    d.SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_ALPHA | D3DCOLORWRITEENABLE_RED |
                                                 D3DCOLORWRITEENABLE_GREEN | D3DCOLORWRITEENABLE_BLUE);
    d.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    d.SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    d.SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    d.SetRenderState(D3DRS_FOGENABLE, FALSE);
    d.SetRenderState(D3DRS_RANGEFOGENABLE, FALSE);
    d.SetRenderState(D3DRS_LIGHTING, FALSE);
    d.SetRenderState(D3DRS_SPECULARENABLE, FALSE);
    d.SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    d.SetRenderState(D3DRS_VERTEXBLEND, D3DVBF_DISABLE);
    d.SetRenderState(D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE);
    d.SetRenderState(D3DRS_STENCILENABLE, FALSE);
    d.SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    d.SetRenderState(D3DRS_SRGBWRITEENABLE, FALSE);
    d.SetRenderState(D3DRS_WRAP0, 0);

    // Texture times vertex colour: a white texel takes the sprite's colour, and a white sprite
    // colour leaves the texture as it is. The alphas multiply in the same way below.
    d.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    d.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    d.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    d.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    d.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    d.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    d.SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, 0);
    d.SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    // Ends the blending after stage 0, so that a second texture the caller left bound has no
    // effect.
    d.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);

    // Clamping keeps linear filtering at the texture's edge from blending in the opposite side.
    d.SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    d.SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    d.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    d.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    d.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
    d.SetSamplerState(0, D3DSAMP_MAXMIPLEVEL, 0);
    d.SetSamplerState(0, D3DSAMP_MIPMAPLODBIAS, 0);
    d.SetSamplerState(0, D3DSAMP_SRGBTEXTURE, FALSE);

    // Null shaders select the fixed-function pipeline, which the texture stage states above need
    // to take effect.
    d.SetVertexShader(nullptr);
    d.SetPixelShader(nullptr);
    d.SetFVF(vertexFormat);
}

// Queues one sprite. A null source means the whole texture, and a null center or position counts
// as zero. Only x and y of those two are used; every corner gets depth 0.
HRESULT Sprite::Draw(IDirect3DTexture9* texture, const RECT* source, const D3DXVECTOR3* center,
                     const D3DXVECTOR3* position, D3DCOLOR color) {
    if (!begun || !texture) return D3DERR_INVALIDCALL;
    // After Begin batchTexture is empty, so the first sprite always comes this way and its
    // texture's size is read.
    if (texture != batchTexture.get()) {
        // The waiting quads go out first, because drawBatch binds batchTexture, which is about to
        // be replaced.
        drawBatch();
        D3DSURFACE_DESC level{};
        if (FAILED(texture->GetLevelDesc(0, &level))) return D3DERR_INVALIDCALL;
        batchTexture = ComHeld<IDirect3DTexture9>::share(texture);
        batchTextureWidth = level.Width;
        batchTextureHeight = level.Height;
    } else if (batch.size() >= quadsPerCall * 4) {
        drawBatch();
    }
    const RECT whole{0, 0, static_cast<LONG>(batchTextureWidth), static_cast<LONG>(batchTextureHeight)};
    const RECT& part = source ? *source : whole;
    const float width = static_cast<float>(part.right - part.left);
    const float height = static_cast<float>(part.bottom - part.top);
    // The center is taken off before the transform, so scaling or rotation acts on the position
    // too. Position (100, 50) with center (32, 16) gives left 68 and top 34.
    const float left = (position ? position->x : 0.0f) - (center ? center->x : 0.0f);
    const float top = (position ? position->y : 0.0f) - (center ? center->y : 0.0f);
    // Texels become fractions of the texture: in one of 256 x 128, the part from (64, 32) to (128,
    // 64) runs from 0.25 to 0.5 in both u and v.
    const float u0 = static_cast<float>(part.left) / static_cast<float>(batchTextureWidth);
    const float v0 = static_cast<float>(part.top) / static_cast<float>(batchTextureHeight);
    const float u1 = static_cast<float>(part.right) / static_cast<float>(batchTextureWidth);
    const float v1 = static_cast<float>(part.bottom) / static_cast<float>(batchTextureHeight);

    // Direct3D 9 samples at pixel centres: half a pixel up and left puts texel (0, 0) on pixel (0, 0).
    const auto corner = [&](float x, float y, float u, float v) {
        // Row-vector product with the 2-D part of the matrix; _41 and _42 are the translation.
        // Under the identity a left edge at 68 becomes 67.5.
        const float screenX = x * transform._11 + y * transform._21 + transform._41 - 0.5f;
        const float screenY = x * transform._12 + y * transform._22 + transform._42 - 0.5f;
        batch.push_back(Vertex{screenX, screenY, 0.0f, 1.0f, color, u, v});
    };
    // Top left, top right, bottom left, bottom right: quadIndices relies on this order.
    corner(left, top, u0, v0);
    corner(left + width, top, u1, v0);
    corner(left, top + height, u0, v1);
    corner(left + width, top + height, u1, v1);
    return D3D_OK;
}

HRESULT Sprite::drawBatch() {
    if (batch.empty()) return D3D_OK;
    const auto vertices = static_cast<UINT>(batch.size());
    // Set here as well, because with D3DXSPRITE_DONOTMODIFY_RENDERSTATE Begin does not set the
    // vertex format.
    device->SetFVF(vertexFormat);
    device->SetTexture(0, batchTexture.get());
    const HRESULT drawn =
        device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, vertices, vertices / 2, quadIndices().data(),
                                       D3DFMT_INDEX16, batch.data(), sizeof(Vertex));
    // Emptied even when the call failed, so that failed quads are not sent again; the reserved
    // memory stays.
    batch.clear();
    return drawn;
}

HRESULT Sprite::Flush() {
    if (!begun) return D3DERR_INVALIDCALL;
    return drawBatch();
}

HRESULT Sprite::End() {
    if (!begun) return D3DERR_INVALIDCALL;
    const HRESULT drawn = drawBatch();
    // The texture goes back to the caller's hands: the device's stage and this batch hold it no longer.
    device->SetTexture(0, nullptr);
    // This also makes the next batch read the texture's size afresh, even when it starts with the
    // same texture.
    batchTexture.reset();
    // The flag is tested too, because savedState may survive from an earlier Begin and would then
    // put back outdated state. Applying comes after the last draw, which still needs the batch's
    // states.
    if (savedState && !(beginFlags & D3DXSPRITE_DONOTSAVESTATE)) savedState->Apply();
    begun = false;
    return drawn;
}

HRESULT Sprite::OnLostDevice() {
    // End has to run first, as it may still apply savedState; it also drops the batch's hold on
    // its texture, which would block a reset if it were in the default pool.
    if (begun) End();
    // A reset is refused while a state block exists.
    savedState.reset();
    return D3D_OK;
}

HRESULT Sprite::OnResetDevice() {
    // The state block is made again at the next Begin.
    return D3D_OK;
}

HRESULT WINAPI D3DXCreateSprite(IDirect3DDevice9* device, ID3DXSprite** sprite) {
    if (!sprite) return D3DERR_INVALIDCALL;
    *sprite = nullptr;
    // The out pointer is already null here, so a failure leaves the caller no stale sprite.
    if (!device) return D3DERR_INVALIDCALL;
    *sprite = new (std::nothrow) Sprite(*device);
    return *sprite ? D3D_OK : E_OUTOFMEMORY;
}
