-- Every column that holds a sewing-line code, as (table, column), in upper
-- case. sp_change_linename renames a line in each column listed here, in this
-- order (tblline first, so a refused code stops the rename before anything
-- else moves); a table or column that is not in the database yet is skipped.
-- A table that keeps line codes adds its columns to this list.
-- Not line codes, so not listed: the pool ids in tblmwf.pline, tblmwfid.pline
-- and tblmwfop.pline, the pool id tblswfid.idpool, and cust_exfty.rline
-- (the number of lines a customer needs).

SET TERM ^ ;

create or alter procedure sp_line_code_columns
returns (tbl varchar(31), col varchar(31))
as
begin
  tbl = 'TBLLINE';         col = 'PLINE';   suspend;
  tbl = 'TBLLINE_LOG';     col = 'PLINE';   suspend;
  tbl = 'TBLLINE_MAPPING'; col = 'PLINE';   suspend;
  tbl = 'TBLLINE_MAPPING'; col = 'M_PLINE'; suspend;
  tbl = 'WEEK52';          col = 'LINE';    suspend;
  tbl = 'TBLSHEDULE';      col = 'PLINE';   suspend;
  tbl = 'TBLSHEDULE';      col = 'PZB';     suspend;
  tbl = 'TBLSHEDULE';      col = 'FZB';     suspend;
  tbl = 'TBLSHEDULE';      col = 'EZB';     suspend;
  tbl = 'LINE_SHJS';       col = 'PLINE';   suspend;
  tbl = 'TBL_LINELEARN';   col = 'PLINE';   suspend;
  tbl = 'TBLSWFID';        col = 'PLINE';   suspend;
  tbl = 'TBLSWFID';        col = 'CLINE';   suspend;
  tbl = 'TBLSWFOP';        col = 'PLINE';   suspend;
  tbl = 'TBLSWF_LOG1';     col = 'TOLINE';  suspend;
  tbl = 'TBLSWFID_LOAN';   col = 'PLINE';   suspend;
  tbl = 'TBLSWFID_LOAN';   col = 'TOLINE';  suspend;
  tbl = 'TBLSWFID_LOAN';   col = 'OPLINE';  suspend;
  tbl = 'TBLSWFID_LOAN';   col = 'CPLINE';  suspend;
  tbl = 'TBLLINE_TMP';     col = 'PLINE';   suspend;
  tbl = 'TBL_SIMLINE';     col = 'PLINE';   suspend;
  tbl = 'TBL_SIMLINE1';    col = 'PLINE';   suspend;
end^

SET TERM ; ^
