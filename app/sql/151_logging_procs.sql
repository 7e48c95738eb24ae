-- Usage log lines are created here, on the server side: the client asks for
-- a session or a line, the server stamps the address and the start.

SET TERM ^ ;

-- Opens a session: the "Sign On" line (dseq 1) of session x_seq. When another
-- client took that number first, the next free number is used; returns it.
create or alter procedure sp_logging_signon (x_seq integer, x_usr varchar(20))
returns (seq integer)
as
declare variable done smallint = 0;
declare variable tries integer = 0;
begin
  seq = coalesce(:x_seq, 1);
  if (seq < 1) then seq = 1;
  while (done = 0) do
  begin
    begin
      insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt)
      values (:seq, 1,
              coalesce(rdb$get_context('SYSTEM', 'CLIENT_ADDRESS'), '127.0.0.1'),
              :x_usr, 'Sign On', current_timestamp);
      done = 1;
      when any do
      begin
        tries = tries + 1;
        if (tries > 50) then exception;
        seq = seq + 1;
      end
    end
  end
  suspend;
end^

-- Start line of a logged form in session x_seq: the next line number (highest
-- + 1, 2 in a session without lines) in the same round trip as its insert.
-- Two clients taking the same number clash on the key: the second is refused.
create or alter procedure sp_logging_start (x_seq integer,
  x_usr varchar(20), x_frmid varchar(100))
returns (dseq integer)
as
begin
  select coalesce(max(dseq), 1) + 1 from tbl_logging where seq = :x_seq into :dseq;
  insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt)
  values (:x_seq, :dseq,
          coalesce(rdb$get_context('SYSTEM', 'CLIENT_ADDRESS'), '127.0.0.1'),
          :x_usr, :x_frmid, current_timestamp);
end^

-- Total minutes of every line that has an end stamp.
create or alter procedure sp_updlogging
as
begin
  update tbl_logging
     set ttltm = datediff(second from strdt to enddt) / 60.00
   where enddt is not null and strdt is not null
     and (ttltm is null
          or ttltm <> cast(datediff(second from strdt to enddt) / 60.00 as numeric(18,2)));
end^

-- The end stamp of a line also fills its total minutes.
create or alter trigger tbl_logging_bu for tbl_logging
active before update position 0
as
begin
  if (new.enddt is not null and new.strdt is not null) then
    new.ttltm = datediff(second from new.strdt to new.enddt) / 60.00;
end^

SET TERM ; ^
