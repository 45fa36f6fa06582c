/*
 * Encodes mono samples into an Ogg Vorbis stream in memory. Sound passes through the Vorbis
 * analysis state as blocks, comes out as packets, is gathered into Ogg pages and ends up in
 * m_Bytes. The calls must come in order: Ready, then Headers once, then Samples for each portion,
 * and a last Samples with a count of 0.
 */
#include "media/OggWrite.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <utility>

namespace {

// The encoder's state, released in the order the library asks for.
class cVorbisEncoder {
public:
    cVorbisEncoder(int sampleRate, float quality, int serialNumber) {
        vorbis_info_init(&m_Info);
        vorbis_comment_init(&m_Comment);
        m_Ready = vorbis_encode_init_vbr(&m_Info, 1, sampleRate, quality) == 0;
        // After a refused setup only the info and comment structures exist, so the destructor uses
        // m_Ready to decide whether the other three are cleared.
        if (!m_Ready) return;
        vorbis_analysis_init(&m_Dsp, &m_Info);
        vorbis_block_init(&m_Dsp, &m_Block);
        ogg_stream_init(&m_Stream, serialNumber);
    }
    ~cVorbisEncoder() {
        if (m_Ready) {
            ogg_stream_clear(&m_Stream);
            vorbis_block_clear(&m_Block);
            vorbis_dsp_clear(&m_Dsp);
        }
        vorbis_comment_clear(&m_Comment);
        vorbis_info_clear(&m_Info);
    }
    cVorbisEncoder(const cVorbisEncoder&) = delete;
    cVorbisEncoder& operator=(const cVorbisEncoder&) = delete;

    bool Ready() const { return m_Ready; }

    // The three header packets, on pages of their own: a player reads them
    // before the first page of sound.
    void Headers() {
        ogg_packet identification, comment, codebooks;
        vorbis_analysis_headerout(&m_Dsp, &m_Comment, &identification, &comment, &codebooks);
        ogg_stream_packetin(&m_Stream, &identification);
        ogg_stream_packetin(&m_Stream, &comment);
        ogg_stream_packetin(&m_Stream, &codebooks);
        Pages(ogg_stream_flush);
    }

    // Samples to encode; none ends the stream.
    void Samples(const int16_t* samples, int count) {
        if (count > 0) {
            float* channel = vorbis_analysis_buffer(&m_Dsp, count)[0];
            // Scales to the encoder's float range: -32768 becomes -1.0 and 32767 lands just below
            // 1.0.
            for (int i = 0; i < count; ++i) channel[i] = static_cast<float>(samples[i]) / 32768.0f;
        }
        // A count of 0 tells the library that the input is over, so the loop below also drains
        // what it still holds.
        vorbis_analysis_wrote(&m_Dsp, count);
        // The library buffers input, so one call may yield no block or several.
        while (vorbis_analysis_blockout(&m_Dsp, &m_Block) == 1) {
            vorbis_analysis(&m_Block, nullptr);
            vorbis_bitrate_addblock(&m_Block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&m_Dsp, &packet)) {
                ogg_stream_packetin(&m_Stream, &packet);
                Pages(ogg_stream_pageout);
            }
        }
        // pageout gives a page once enough data has gathered; the flush forces out the remainder.
        if (count == 0) Pages(ogg_stream_flush);
    }

    std::vector<char> m_Bytes;

private:
    void Pages(int (*next)(ogg_stream_state*, ogg_page*)) {
        ogg_page page;
        // The page points into memory of the stream that later calls may reuse, so its header and
        // body are copied at once.
        while (next(&m_Stream, &page)) {
            m_Bytes.insert(m_Bytes.end(), page.header, page.header + page.header_len);
            m_Bytes.insert(m_Bytes.end(), page.body, page.body + page.body_len);
        }
    }

    bool m_Ready = false;
    vorbis_info m_Info;
    vorbis_comment m_Comment;
    vorbis_dsp_state m_Dsp;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
};

}  // namespace

std::vector<char> OggVorbisBytes(const std::vector<int16_t>& samples, int sampleRate, float quality, int serialNumber) {
    cVorbisEncoder encoder(sampleRate, quality, serialNumber);
    if (!encoder.Ready()) return {};
    encoder.Headers();
    constexpr std::size_t kBlock = 4096;
    // 10000 samples go in as 4096, 4096 and 1808; an empty input leaves just the headers and the
    // end call.
    for (std::size_t at = 0; at < samples.size(); at += kBlock)
        encoder.Samples(samples.data() + at, static_cast<int>(std::min(kBlock, samples.size() - at)));
    encoder.Samples(nullptr, 0);
    // A member is not moved implicitly on return, so without std::move the whole buffer would be
    // copied.
    return std::move(encoder.m_Bytes);
}
